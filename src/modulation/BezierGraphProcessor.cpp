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
}

void BezierGraphProcessor::settle (float ppqPosition, bool notePlayed, const ModulationContext& context) noexcept
{
    controls.settle (context);
    locate (ppqPosition, notePlayed);

    // The rate may still move from one call to the next, so this block's update decides whether the shot has run out.
    if (hasRunOut())
        phase = oneShotHoldPhase;

    curve.settle (legalPhase());
}

void BezierGraphProcessor::update (float ppqPosition, bool notePlayed, const ModulationContext& context) noexcept
{
    curve.refresh();
    controls.updateModulation (context);
    locate (ppqPosition, notePlayed);

    // A locked LFO runs one cycle from where it was retriggered, and then falls back onto the host's grid.
    if (settings.tempoLock && phase >= cycleEndPhase && phaseOrigin >= 0.0f)
        returnToGrid();

    holdIfFinished();
}

void BezierGraphProcessor::locate (float ppqPosition, bool notePlayed) noexcept
{
    settings = controls.read();

    if (settings.retriggerPressed || (settings.midiRetrigger && notePlayed))
    {
        phaseOrigin = ppqPosition;
        oneShotFinished = false;
    }

    // After a rewind it would stand still until the host is back at the retrigger.
    if (! settings.oneShot && ppqPosition < phaseOrigin)
        returnToGrid();

    cycleLength = settings.cycleLength();
    phase = std::fmod (ppqPosition - phaseOrigin, cycleLength) / cycleLength;
}

bool BezierGraphProcessor::hasRunOut() const noexcept
{
    return settings.oneShot && (oneShotFinished || phase >= cycleEndPhase);
}

void BezierGraphProcessor::holdIfFinished() noexcept
{
    oneShotFinished = hasRunOut();

    if (oneShotFinished)
        phase = oneShotHoldPhase;
}

void BezierGraphProcessor::publish (ModulationContext& context) noexcept
{
    const auto i = static_cast<size_t> (graphIndex);

    context.curveOutput[i] = std::isnan (phase) ? 0.0f : curve.evaluate (legalPhase());
    context.curveBipolar[i] = settings.bipolar;
    context.curvePhase[i] = legalPhase();
    context.curveCycle[i] = cycleLength;
}
} // namespace Korvanth
