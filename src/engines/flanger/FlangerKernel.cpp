#include "engines/flanger/FlangerKernel.h"

#include "core/EffectDefinitions.h"

namespace Korvanth
{
namespace
{
constexpr double positiveScaleMs = InletFLNGRDefinitions::positiveScaleMs;
constexpr double negativeScaleMs = 0.5 * InletFLNGRDefinitions::negativeScaleMs;

/** What the line of a swept negative flanger holds at most. */
constexpr float sweptCeiling = 2.0f;
} // namespace

void FlangerKernel::prepare (const juce::dsp::ProcessSpec& spec)
{
    DelayKernel::prepare (spec);
    lfo.sampleRate = spec.sampleRate;
}

void FlangerKernel::configure (const FlangerVariant& newVariant, const FlangerControls& newControls) noexcept
{
    constexpr auto slowestSweepHz = 0.01, fastestSweepHz = 0.1;

    DelayKernel::configure (newVariant, newControls);
    lfo.setFrequency (juce::jmap<double> (controls.amount, slowestSweepHz, fastestSweepHz));
}

float FlangerKernel::outputGain() const noexcept
{
    return variant.negative ? 1.0f : juce::Decibels::decibelsToGain (-controls.feedback);
}

float FlangerKernel::nextSweptDelay() noexcept
{
    const auto swing = controls.sweep * nextSweep();

    if (variant.negative)
    {
        const auto delay = nextDelay();
        delaySmoother.setTargetValue (clampDelay (toSamples (negativeScaleMs * (swing + 0.55))));
        return delay;
    }

    delaySmoother.setTargetValue (toSamples (positiveScaleMs * (swing + 7.1)));
    return nextDelay();
}

void FlangerKernel::process (StereoBlock block) noexcept
{
    if (! variant.swept)
        delaySmoother.setTargetValue (toSamples (variant.negative ? negativeScaleMs * (controls.sweep + 0.5)
                                                                  : positiveScaleMs * (controls.sweep + 5.1)));

    const auto ceiling = variant.swept && variant.negative ? sweptCeiling : std::numeric_limits<float>::max();
    const auto gain = outputGain();

    auto* left = block.getChannelPointer (0);
    auto* right = block.getChannelPointer (1);

    for (size_t i = 0; i < block.getNumSamples(); ++i)
    {
        const auto delay = variant.swept ? nextSweptDelay() : nextDelay();
        left[i] = gain * processSample (0, left[i], delay, ceiling);
        right[i] = gain * processSample (1, right[i], delay, ceiling);
    }
}
} // namespace Korvanth
