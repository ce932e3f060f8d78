/*
 * Turns an LFO's parameters into the settings for one block and works out how long its cycle
 * lasts. The parameters are registered first, then prepare() binds the references that read()
 * uses. The rate is a modulated value, so its modulation has to be settled or updated before
 * read() picks it up. The retrigger switch is treated as a press whenever it changes, which makes
 * read() stateful.
 */
#include "modulation/BezierGraphControlsProcessor.h"

#include "core/ParameterNameBuilder.h"

namespace Korvanth
{
float PlaybackSettings::cycleLength() const noexcept
{
    // Without the lock the length is the reciprocal of the mapped rate, plus a small constant: a
    // mapped rate of 2 gives 0.5125.
    if (! tempoLock)
        return static_cast<float> (1.0 / BezierGraph::Definitions::freeRateRange.convertFrom0to1 (rate) + 0.0125);

    constexpr std::array straightLengths { 32.0f, 16.0f, 8.0f, 4.0f, 2.0f, 1.0f, 0.5f, 0.25f, 0.125f, 0.0625f };
    constexpr std::array modeFactors { 1.0f, 1.5f, 1.33f };

    // The cast rounds down, so only a rate of exactly 1 reaches the last length. A rate of 0.4
    // gives 3.6, hence index 3 and a length of 4, or 6 when dotted. The rate must lie in 0..1 to
    // stay inside the array.
    const auto division = static_cast<size_t> (rate * (straightLengths.size() - 1));
    return straightLengths[division] * modeFactors[static_cast<size_t> (tempoMode)];
}

void BezierGraphControlsProcessor::addParameters (ParameterList& list) const
{
    using Definitions = BezierGraphControls::Definitions;
    constexpr auto defaultRate = 0.4f;

    const LfoIds ids (lfo);
    const auto name = ParameterNameBuilder::graphDisplayName (lfoTag (lfo));
    const juce::StringArray grids (Definitions::gridList.data(), static_cast<int> (Definitions::gridList.size()));

    rate.addParameters (list, defaultRate);
    list.addSwitch (ids.snap, name + " snap mode");
    list.addSwitch (ids.oneShot, name + " oneshot mode");
    list.addSwitch (ids.direction, name + " uni/bi directional mode");
    list.addChoice (ids.grid, name + " view grid", grids, Definitions::defaultGridIndex);
    list.addSwitch (ids.tempoLock, name + " tempo lock", true);
    list.addSwitch (ids.midiRetrigger, name + " midi retrigger", true);
    list.addInt (ids.tempoMode, name + " tempo mode", static_cast<int> (TempoMode::triplet), 0);
    list.addFloat (ids.retrigger, name + " retrigger", InletDefinitions::unitRange, 0.0f);
}

void BezierGraphControlsProcessor::prepare (ParameterState& parameterState)
{
    const LfoIds ids (lfo);

    state = &parameterState;
    rate.prepare (parameterState);
    tempoMode = parameterState[ids.tempoMode];
    tempoLock = parameterState[ids.tempoLock];
    oneShot = parameterState[ids.oneShot];
    direction = parameterState[ids.direction];
    midiRetrigger = parameterState[ids.midiRetrigger];
    retrigger = parameterState[ids.retrigger];
    // Called for its side effect: it stores the switch's present position, so that the first
    // read() does not take it for a press. It needs the state pointer set above.
    readRetriggerPress();
}

// Reading uses up a press: a second call without another change of the switch reports none.
PlaybackSettings BezierGraphControlsProcessor::read() noexcept
{
    return { .rate = rate.getModulatedValue(),
             .tempoMode = static_cast<TempoMode> (tempoMode.getInt()),
             .tempoLock = tempoLock.isOn(),
             .oneShot = oneShot.isOn(),
             .bipolar = direction.isOn(),
             .midiRetrigger = midiRetrigger.isOn(),
             .retriggerPressed = readRetriggerPress() };
}

bool BezierGraphControlsProcessor::readRetriggerPress() noexcept
{
    // A restore runs beside the audio thread: count ahead of one reading, and ask after the next.
    const auto countAtLastReading = std::exchange (restoreCount, state->getRestoreCount());
    const auto isOn = retrigger.getInt() != 0;

    // The exchange stands first so that the new position is stored even when a restore caused the
    // change; otherwise the next reading would report it as a press. Switching on and switching
    // off both count.
    return std::exchange (lastRetrigger, isOn) != isOn && ! state->hasRestoredSince (countAtLastReading);
}
} // namespace Korvanth
