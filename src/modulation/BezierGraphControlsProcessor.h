#pragma once

#include "modulation/BindableSliderProcessor.h"

namespace Korvanth
{
/** In the order of an LFO's "tempo mode" parameter. */
enum class TempoMode
{
    straight,
    dotted,
    triplet
};

/** How an LFO is to play in this block. */
struct PlaybackSettings
{
    /** In quarter notes. */
    float cycleLength() const noexcept;

    float rate = 0.0f;
    TempoMode tempoMode = TempoMode::straight;
    bool tempoLock = false;
    bool oneShot = false;
    bool bipolar = false;
    bool midiRetrigger = false;

    /** Every change of this switch restarts the LFO. */
    bool retrigger = false;
};

/** The parameters that set an LFO's playback. */
class BezierGraphControlsProcessor
{
public:
    explicit BezierGraphControlsProcessor (int lfoIndex) : lfo (lfoIndex), rate (BindableIds::lfoRate (lfoIndex)) {}

    void addParameters (ParameterList& list) const;
    void prepare (ParameterState& state);
    void updateModulation (const ModulationContext& context) noexcept { rate.updateModulation (context); }
    PlaybackSettings read() noexcept;

private:
    int lfo;
    BindableSliderProcessor rate;
    ParameterRef tempoMode, tempoLock, oneShot, direction, midiRetrigger, retrigger;
};
} // namespace Korvanth
