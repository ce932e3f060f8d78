#include "modulation/BezierGraphProcessor.h"

#include "core/ParameterNameBuilder.h"

namespace Korvanth
{
namespace
{
constexpr auto cycleEndPhase = 0.9875f;
constexpr auto oneShotHoldPhase = 0.9999f;

// A host that plays on moves on by the length of the block before. Twice that leaves room for rounding and for a
// change of tempo; a move further on is a jump, unless it stays within one cycle.
constexpr auto longestMoveInBlocks = 2.0f;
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
    loseTrack();
    locate (ppqPosition, notePlayed);

    // The rate may still move from one call to the next, so this block's update decides whether the shot has run out.
    if (hasRunOut (phase >= cycleEndPhase))
        phase = oneShotHoldPhase;

    curve.settle (legalPhase());
}

void BezierGraphProcessor::update (float ppqPosition, float blockLength, bool notePlayed,
                                   const ModulationContext& context) noexcept
{
    curve.refresh();
    controls.updateModulation (context);
    locate (ppqPosition, notePlayed);

    // A block may step over the last stretch of the cycle.
    const auto lastPpqPosition = std::exchange (lastPosition, ppqPosition);
    const auto lastLength = std::exchange (lastBlockLength, blockLength);
    const auto hasMetEnd = phase >= cycleEndPhase || hasPlayedPastEnd (lastPpqPosition, lastLength, ppqPosition);

    // A locked LFO runs one cycle from where it was retriggered, and then falls back onto the host's grid.
    if (settings.tempoLock && hasMetEnd && phaseOrigin >= 0.0f)
        returnToGrid();

    holdIfFinished (hasMetEnd);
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
    phase = phaseAt (ppqPosition);
}

bool BezierGraphProcessor::hasPlayedPastEnd (std::optional<float> lastPpqPosition, float lastLength,
                                             float ppqPosition) const noexcept
{
    // After a retrigger in this block, nothing of the new cycle lies behind.
    if (! lastPpqPosition.has_value() || *lastPpqPosition < phaseOrigin)
        return false;

    const auto moved = ppqPosition - *lastPpqPosition;
    const auto reach = std::max (cycleLength, longestMoveInBlocks * lastLength);

    if (! (moved > 0.0f && moved < reach))
        return false;

    return moved >= cycleLength || phaseAt (*lastPpqPosition) > phase;
}

bool BezierGraphProcessor::hasRunOut (bool hasMetEnd) const noexcept
{
    return settings.oneShot && (oneShotFinished || hasMetEnd);
}

void BezierGraphProcessor::holdIfFinished (bool hasMetEnd) noexcept
{
    oneShotFinished = hasRunOut (hasMetEnd);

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
