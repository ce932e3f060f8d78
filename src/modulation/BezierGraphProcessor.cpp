#include "modulation/BezierGraphProcessor.h"

#include "core/ParameterNameBuilder.h"

namespace Korvanth
{
namespace
{
constexpr auto cycleEndPhase = 0.9875f;
constexpr auto oneShotHoldPhase = 0.9999f;
} // namespace

void BezierGraphProcessor::addParameters (ParameterList& list) const
{
    constexpr auto presetNone = BezierGraphControls::Definitions::presetNone;

    list.addInt (LfoIds (graphIndex).presetSelector,
                 ParameterNameBuilder::graphDisplayName (lfoTag (graphIndex)) + " preset selector", presetNone,
                 presetNone);
    curve.addParameters (list);
    controls.addParameters (list);
}

void BezierGraphProcessor::prepare (ParameterState& state, const juce::dsp::ProcessSpec& spec)
{
    curve.prepare (state, spec);
    controls.prepare (state);
    settings = controls.read();
}

void BezierGraphProcessor::update (float ppqPosition, bool notePlayed, const ModulationContext& context) noexcept
{
    curve.refresh();
    controls.updateModulation (context);
    const auto previous = std::exchange (settings, controls.read());

    if (settings.retrigger != previous.retrigger || (settings.midiRetrigger && notePlayed))
    {
        phaseOrigin = ppqPosition;
        oneShotFinished = false;
    }

    cycleLength = settings.cycleLength();
    phase = std::fmod (ppqPosition - phaseOrigin, cycleLength) / cycleLength;
    const auto isAtCycleEnd = phase >= cycleEndPhase;

    // A locked LFO runs one cycle from where it was retriggered, and then falls back onto the host's grid.
    if (settings.tempoLock && isAtCycleEnd && phaseOrigin >= 0.0f)
        phaseOrigin = 0.0f;

    oneShotFinished = settings.oneShot && (oneShotFinished || isAtCycleEnd);

    if (oneShotFinished)
        phase = oneShotHoldPhase;
}

void BezierGraphProcessor::publish (ModulationContext& context) noexcept
{
    const auto i = static_cast<size_t> (graphIndex);
    const auto isNumber = ! std::isnan (phase);

    context.curveOutput[i] = isNumber ? curve.evaluate (clamp01 (phase)) : 0.0f;
    context.curveBipolar[i] = settings.bipolar;
    context.curvePhase[i] = isNumber ? clamp01 (phase) : 0.0f;
    context.curveCycle[i] = cycleLength;
}
} // namespace Korvanth
