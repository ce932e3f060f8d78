#include "modulation/BezierGraphProcessor.h"

#include "core/ParameterNameBuilder.h"

namespace Korvanth
{
namespace
{
constexpr auto cycleEndPhase = 0.9875;
constexpr auto oneShotHoldPhase = 0.9999f;

// A position and the sum of another and a length may differ by as many of a double's steps.
constexpr auto positionSteps = 4.0;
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

void BezierGraphProcessor::settle (double ppqPosition, bool notePlayed, const ModulationContext& context) noexcept
{
    controls.settle (context);
    locate (ppqPosition, notePlayed);

    // The rate may still move from one call to the next, so this block's update decides whether the shot has run out.
    if (hasRunOut (endingOf ({ .start = ppqPosition }).startsAtEnd))
        phase = oneShotHoldPhase;

    curve.settle (legalPhase());
}

void BezierGraphProcessor::update (const BlockSpan& block, bool notePlayed, const ModulationContext& context) noexcept
{
    curve.refresh();
    controls.updateModulation (context);
    locate (block.start, notePlayed);

    // The block plays the phase at its start. Whether the host then plays on, loops, jumps or prepares again, the
    // cycle ends in the block that reaches its end, or that starts at it.
    const auto ending = endingOf (block);

    // A locked LFO runs one cycle from where it was retriggered, and then falls back onto the host's grid.
    if (settings.tempoLock && ending.endsCycle && phaseOrigin >= 0.0)
        returnToGrid();

    if (hasRunOut (ending.startsAtEnd))
        phase = oneShotHoldPhase;

    oneShotFinished = hasRunOut (ending.endsCycle);
}

void BezierGraphProcessor::locate (double ppqPosition, bool notePlayed) noexcept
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

BezierGraphProcessor::Ending BezierGraphProcessor::endingOf (const BlockSpan& block) const noexcept
{
    // The end is told from the host's own position: far into a song a float's steps are longer than the last stretch.
    // Before the origin, after a jump back, the cycle from the origin is still to come.
    const double cycle = cycleLength;
    const auto sinceOrigin = block.start - phaseOrigin;
    const auto intoCycle = sinceOrigin < 0.0 ? sinceOrigin : std::fmod (sinceOrigin, cycle);
    const auto toEnd = cycle - intoCycle;

    // From the origin, in whole cycles, which a double holds exactly.
    const auto cycleEnd = sinceOrigin - intoCycle + cycle;

    // A phase from a float position that has rounded onto the end would play the next cycle's start.
    const auto startsAtEnd = intoCycle / cycle >= cycleEndPhase || playedSinceOrigin (block.start) >= cycleEnd;

    // A host that loops cuts its block at the loop's end to a sample. A block that falls short by no more than the
    // last stretch would be followed by one that starts in it.
    const auto largest = std::max ({ std::abs (block.start), std::abs (phaseOrigin), cycle });
    const auto slack = std::min (block.sampleLength + positionSteps * std::numeric_limits<double>::epsilon() * largest,
                                 (1.0 - cycleEndPhase) * cycle);
    const auto reachesEnd = block.length > 0.0 && block.length >= toEnd - slack;

    return { .startsAtEnd = startsAtEnd, .endsCycle = startsAtEnd || reachesEnd };
}

bool BezierGraphProcessor::hasRunOut (bool hasMetEnd) const noexcept
{
    return settings.oneShot && (oneShotFinished || hasMetEnd);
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
