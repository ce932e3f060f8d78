/*
 * Runs the curve LFOs as a group and finds the MIDI notes that retrigger them. The scan yields one
 * flag per LFO, which settle() and updateGraphs() hand to the graph of the same index. Publishing
 * is a separate pass that writes the outputs into the modulation context, after the graphs have
 * worked out their phases.
 */
#include "modulation/BezierGraphRackProcessor.h"

#include "core/MakeArray.h"

namespace Korvanth
{
// The range excludes its end, so with samples 0 to 64 an event at 64 is left out. The channel is
// not looked at, and a note-on with velocity 0 counts as a note-off.
BezierGraphRackProcessor::Notes BezierGraphRackProcessor::scanMidiRetrigger (const juce::MidiBuffer& midi,
                                                                             juce::Range<int> samples) noexcept
{
    Notes notes;

    for (const auto event : midi)
    {
        // A longer event is no note, and a juce::MidiMessage would copy it to the heap.
        if (event.numBytes != 3 || ! samples.contains (event.samplePosition))
            continue;

        // The LFO check has to come before the write, because a bitset's operator[] does not check
        // its index.
        if (const auto message = event.getMessage(); message.isNoteOn() && isLfoSource (message.getNoteNumber()))
            notes[static_cast<size_t> (message.getNoteNumber())] = true;
    }

    return notes;
}

BezierGraphRackProcessor::BezierGraphRackProcessor()
    : graphs (makeArray<InletDefinitions::lfoCount> ([] (int lfo) { return BezierGraphProcessor (lfo); }))
{
}

void BezierGraphRackProcessor::addParameters (ParameterList& list) const
{
    list.addFloat (InletMETADefinitions::graphViewId, "View of currently Selected graph",
                   { 0.0f, InletDefinitions::lfoCount, 1.0f }, 0.0f);

    for (const auto& graph : graphs)
        graph.addParameters (list);
}

void BezierGraphRackProcessor::prepare (ParameterState& state, const juce::dsp::ProcessSpec& spec)
{
    for (auto& graph : graphs)
        graph.prepare (state, spec);
}

void BezierGraphRackProcessor::startOver() noexcept
{
    for (auto& graph : graphs)
        graph.startOver();
}

void BezierGraphRackProcessor::settle (double ppqPosition, Notes notes, const ModulationContext& context) noexcept
{
    for (size_t i = 0; i < graphs.size(); ++i)
        graphs[i].settle (ppqPosition, notes[i], context);
}

// The context is not written during this pass, so a graph modulated by another LFO sees the same
// values whatever their order in the array.
void BezierGraphRackProcessor::updateGraphs (const BlockSpan& block, Notes notes,
                                             const ModulationContext& context) noexcept
{
    for (size_t i = 0; i < graphs.size(); ++i)
        graphs[i].update (block, notes[i], context);
}

void BezierGraphRackProcessor::publish (ModulationContext& context) noexcept
{
    for (auto& graph : graphs)
        graph.publish (context);
}
} // namespace Korvanth
