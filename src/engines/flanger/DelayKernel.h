#pragma once

#include "engines/flanger/FlangerVariant.h"
#include "engines/kit/Frames.h"

namespace Korvanth
{
/** What the combs and the flangers are made of: a delay line with a gliding length, a limiter for its feedback and a
    tone filter. The parts are public since the flanger's viewer wires them in a way of its own.
*/
class DelayKernel
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset() noexcept;

    /** A new variant clears the line and the limiter. */
    void configure (const FlangerVariant& newVariant, const FlangerControls& newControls) noexcept;

    float toSamples (double milliseconds) const noexcept
    {
        return static_cast<float> (milliseconds * sampleRate / 1000.0);
    }

    /** The line is read before it is written, so a delay is at least one sample. */
    float clampDelay (float samples) const noexcept { return std::clamp (samples, 1.0f, maxDelay); }

    /** One step of the glide. A delay that has arrived is a whole number of samples, which needs no interpolation. */
    float nextDelay() noexcept
    {
        const auto delay = delaySmoother.getNextValue();
        return delaySmoother.isSmoothing() ? delay : static_cast<float> (static_cast<int> (delay));
    }

    /** Each read of a channel is followed by one write. */
    float read (size_t channel, float delay) noexcept;
    void write (size_t channel, float sample) noexcept { delayLine.pushSample (static_cast<int> (channel), sample); }

    /** Compresses a sample as juce::dsp::Limiter does, into -1..1. */
    float limitSample (size_t channel, float sample) noexcept;

    /** Passes a sample through the variant's tone filter, if it has one. */
    float toneSample (size_t channel, float sample) noexcept;

    /** The delay in samples. */
    juce::SmoothedValue<float> delaySmoother;

protected:
    /** Aims the glide at a delay in samples. The first after a reset is taken at once. */
    void glideTo (float delay) noexcept
    {
        if (std::exchange (hasLength, true))
            delaySmoother.setTargetValue (delay);
        else
            delaySmoother.setCurrentAndTargetValue (delay);
    }

    /** One sample around the loop, whose content stays within a ceiling. */
    float processSample (size_t channel, float input, float delay,
                         float ceiling = std::numeric_limits<float>::max()) noexcept;

    FlangerVariant variant;
    FlangerControls controls;
    bool hasLength = false;

private:
    void clearLoop() noexcept;

    double sampleRate = InletDefinitions::defaultSampleRate;
    float maxDelay = 1.0f;
    float feedbackGain = 0.0f;
    juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Lagrange3rd> delayLine;
    juce::dsp::Compressor<float> softStage, hardStage;
    juce::dsp::StateVariableTPTFilter<float> toneFilter;
};
} // namespace Korvanth
