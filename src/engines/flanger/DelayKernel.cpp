/*
 * Implements a delay loop with limited negative feedback and an optional tone filter behind it.
 * prepare sizes the line and sets up the two compressor stages, and configure takes the variant
 * and controls for the samples that follow. processSample then reads the line, limits the
 * feedback, subtracts it from the input, writes the result back and filters only what goes out.
 * The line, the limiter and the filter keep separate states for each channel, so each channel
 * needs its own call per frame.
 */
#include "engines/flanger/DelayKernel.h"

#include "engines/kit/Frequencies.h"
#include "engines/kit/Stages.h"

namespace Korvanth
{
namespace
{
/** The longest delay of any variant is 102.5 ms. */
constexpr double maxDelaySeconds = 0.125;
constexpr double glideSeconds = 0.25;
constexpr float feedbackScale = 0.75f;

constexpr CompressorSettings softLimit { .thresholdDb = -10.0f, .ratio = 4.0f, .attackMs = 2.0f, .releaseMs = 200.0f };
constexpr CompressorSettings hardLimit {
    .thresholdDb = -0.03f, .ratio = 1000.0f, .attackMs = 0.001f, .releaseMs = 50.0f
};

/** 3.75 dB for what the soft stage takes, and the distance of the threshold from full scale. */
constexpr float limiterMakeUpGain = 1.5452544f;
} // namespace

void DelayKernel::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;

    delayLine.prepare (spec);
    delayLine.setMaximumDelayInSamples (static_cast<int> (maxDelaySeconds * sampleRate));
    // Read back from the line, so that clampDelay holds to what the line can really deliver.
    maxDelay = static_cast<float> (delayLine.getMaximumDelayInSamples());
    delaySmoother.reset (sampleRate, glideSeconds);

    prepareCompressor (softStage, spec, softLimit);
    prepareCompressor (hardStage, spec, hardLimit);
    toneFilter.prepare (spec);
}

void DelayKernel::reset() noexcept
{
    clearLoop();
    toneFilter.reset();
    // The next glideTo then jumps to its delay instead of gliding there from the old one.
    hasLength = false;
}

void DelayKernel::clearLoop() noexcept
{
    delayLine.reset();
    softStage.reset();
    hardStage.reset();
}

void DelayKernel::configure (const FlangerVariant& newVariant, const FlangerControls& newControls) noexcept
{
    // Only a real change of variant empties the loop; with moving controls alone, what is in the
    // line rings on.
    if (std::exchange (variant, newVariant) != newVariant)
        clearLoop();

    controls = newControls;
    feedbackGain = feedbackScale * InletDefinitions::narrowUnitRange.convertFrom0to1 (controls.feedback);

    if (variant.tone != FlangerVariant::Tone::unfiltered)
    {
        using Output = juce::dsp::StateVariableTPTFilterType;
        toneFilter.setType (variant.tone == FlangerVariant::Tone::lowPass ? Output::lowpass : Output::highpass);
        // The sweep that sets the delay also moves the tone filter, and the amount becomes its
        // resonance.
        toneFilter.setCutoffFrequency (limitFilterFrequency (cutoffFrequency (controls.sweep), sampleRate));
        toneFilter.setResonance (InletDefinitions::qRangeNarrow.convertFrom0to1 (controls.amount));
    }
}

float DelayKernel::read (size_t channel, float delay) noexcept
{
    const auto index = static_cast<int> (channel);

    if (delay >= 2.0f)
        return delayLine.popSample (index, clampDelay (delay));

    // Here the line's four-point interpolation would reach the sample not yet written, where its oldest one lies.
    const auto newer = delayLine.popSample (index, 1.0f, false);
    // A straight line between the delays of one and two samples: 1.25 gives the newer one plus a
    // quarter of the difference. The first pop leaves the read position alone and the second moves
    // it, so a read advances the line once, as in the branch above.
    return newer + (clampDelay (delay) - 1.0f) * (delayLine.popSample (index, 2.0f) - newer);
}

float DelayKernel::limitSample (size_t channel, float sample) noexcept
{
    const auto index = static_cast<int> (channel);
    // The gain comes after both stages, so the clamp is what guarantees the range of -1..1.
    return clampBipolar (limiterMakeUpGain * hardStage.processSample (index, softStage.processSample (index, sample)));
}

float DelayKernel::toneSample (size_t channel, float sample) noexcept
{
    return variant.tone == FlangerVariant::Tone::unfiltered
               ? sample
               : toneFilter.processSample (static_cast<int> (channel), sample);
}

float DelayKernel::processSample (size_t channel, float input, float delay, float ceiling) noexcept
{
    const auto delayed = read (channel, delay);
    // The limiter acts on the feedback and not on the input. An input of 0.5 with a limited
    // feedback of 0.2 writes 0.3, and the ceiling bounds that sum. The read has to come first,
    // since a delay of one sample means the previous write.
    write (channel, std::clamp (input - limitSample (channel, feedbackGain * delayed), -ceiling, ceiling));
    // Negative variants subtract the dry input here, outside the loop, so it changes the output
    // but not what circulates.
    return toneSample (channel, variant.negative ? delayed - input : delayed);
}
} // namespace Korvanth
