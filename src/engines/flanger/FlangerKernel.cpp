/*
 * Drives the delay loop as a flanger, with a delay that either rests at the sweep control or is
 * swung by an oscillator. Unswept variants aim the glide once a block, swept ones anew for every
 * frame, and both channels share the resulting delay. configure sets the oscillator's speed as
 * well as the loop, and reset restarts its phase. The positive variants are turned down as the
 * feedback control rises.
 */
#include "engines/flanger/FlangerKernel.h"

#include "core/EffectDefinitions.h"

namespace Korvanth
{
namespace
{
constexpr double positiveScaleMs = InletFLNGRDefinitions::positiveScaleMs;
// Half the scale that the combs use, so the negative offsets below count in these smaller units.
constexpr double negativeScaleMs = 0.5 * InletFLNGRDefinitions::negativeScaleMs;

/** The delay at a sweep of zero, in units of the scale. A swept delay swings around it. */
constexpr double positiveOffset = 5.1, sweptPositiveOffset = 7.1;
constexpr double negativeOffset = 0.5, sweptNegativeOffset = 0.55;

/** What the line of a swept negative flanger holds at most. */
constexpr float sweptCeiling = 2.0f;
} // namespace

void FlangerKernel::prepare (const juce::dsp::ProcessSpec& spec)
{
    DelayKernel::prepare (spec);
    lfo.sampleRate = spec.sampleRate;
}

void FlangerKernel::reset() noexcept
{
    DelayKernel::reset();
    lfo.phase = 0.0;
}

void FlangerKernel::configure (const FlangerVariant& newVariant, const FlangerControls& newControls) noexcept
{
    constexpr auto slowestSweepHz = 0.01, fastestSweepHz = 0.1;

    DelayKernel::configure (newVariant, newControls);
    // This has to follow the base call, which stores the controls it reads. An amount of 0.5 gives
    // 0.055 Hz, a cycle of about 18 seconds.
    lfo.setFrequency (juce::jmap<double> (controls.amount, slowestSweepHz, fastestSweepHz));
}

float FlangerKernel::outputGain() const noexcept
{
    // The feedback control serves as decibels here: at 1 the output is lowered by 1 dB, a factor
    // of about 0.89.
    return variant.negative ? 1.0f : juce::Decibels::decibelsToGain (-controls.feedback);
}

float FlangerKernel::nextSweptDelay() noexcept
{
    const auto swing = controls.sweep * nextSweep();
    // A swing of zero puts the delay at 0.55 or 7.1 units. The negative delays can get very short,
    // so they are held to at least one sample before the glide aims at them.
    const auto target = variant.negative ? clampDelay (toSamples (negativeScaleMs * (swing + sweptNegativeOffset)))
                                         : toSamples (positiveScaleMs * (swing + sweptPositiveOffset));

    // The negative flangers aim one sample late.
    if (variant.negative && hasLength)
    {
        // Taking the step before the new aim is what makes it late. The first delay after a reset
        // has no earlier aim and goes the other way, which sets it at once.
        const auto delay = nextDelay();
        glideTo (target);
        return delay;
    }

    // A moving target restarts the quarter-second glide at each frame, so the delay trails it
    // smoothly: at 48000 Hz each step covers about 1/12000 of the distance left.
    glideTo (target);
    return nextDelay();
}

void FlangerKernel::process (StereoBlock block) noexcept
{
    if (! variant.swept)
        glideTo (toSamples (variant.negative ? negativeScaleMs * (controls.sweep + negativeOffset)
                                             : positiveScaleMs * (controls.sweep + positiveOffset)));

    const auto ceiling = variant.swept && variant.negative ? sweptCeiling : std::numeric_limits<float>::max();
    const auto gain = outputGain();

    forEachFrame (block,
                  [&] (float& left, float& right)
                  {
                      // Called once a frame, since each call moves the glide, and in swept
                      // variants the oscillator, on by one sample.
                      const auto delay = variant.swept ? nextSweptDelay() : nextDelay();
                      left = gain * processSample (0, left, delay, ceiling);
                      right = gain * processSample (1, right, delay, ceiling);
                  });
}
} // namespace Korvanth
