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

    /** The retrigger switch has changed since the last reading, and not by a restore. */
    bool retriggerPressed = false;
};

/** The parameters that set an LFO's playback. */
class BezierGraphControlsProcessor
{
public:
    explicit BezierGraphControlsProcessor (int lfoIndex) : lfo (lfoIndex), rate (BindableIds::lfoRate (lfoIndex)) {}

    void addParameters (ParameterList& list) const;
    void prepare (ParameterState& parameterState);
    void settle (const ModulationContext& context) noexcept { rate.settle (context); }
    void updateModulation (const ModulationContext& context) noexcept { rate.updateModulation (context); }
    PlaybackSettings read() noexcept;

private:
    bool readRetriggerPress() noexcept;

    int lfo;
    BindableSliderProcessor rate;
    ParameterRef tempoMode, tempoLock, oneShot, direction, midiRetrigger, retrigger;

    const ParameterState* state = nullptr;
    int restoreCount = 0;
    bool lastRetrigger = false;
};
} // namespace Korvanth
