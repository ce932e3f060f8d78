#pragma once

#include "modulation/BezierGraphProcessor.h"

#include <bitset>

namespace Korvanth
{
/** The twelve curve LFOs. */
class BezierGraphRackProcessor
{
public:
    /** MIDI note n retriggers LFO n. */
    using Notes = std::bitset<InletDefinitions::lfoCount>;

    /** The retriggering notes among the events in a range of sample positions. */
    static Notes scanMidiRetrigger (const juce::MidiBuffer& midi, juce::Range<int> samples) noexcept;

    BezierGraphRackProcessor();

    void addParameters (ParameterList& list) const;
    void prepare (ParameterState& state, const juce::dsp::ProcessSpec& spec);
    void startOver() noexcept;
    void settle (double ppqPosition, Notes notes, const ModulationContext& context) noexcept;
    void updateGraphs (const BlockSpan& block, Notes notes, const ModulationContext& context) noexcept;
    void publish (ModulationContext& context) noexcept;

private:
    std::array<BezierGraphProcessor, InletDefinitions::lfoCount> graphs;
};
} // namespace Korvanth
