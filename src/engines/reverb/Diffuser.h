#pragma once

#include "engines/kit/Frames.h"
#include "engines/kit/SampleRing.h"

namespace Korvanth
{
/** The two steps ahead of the reverb's network.

    A step feeds one signal into two equal delays and mixes them by a Hadamard matrix. That leaves the delayed signal,
    3 dB louder, in one channel and nothing in the other, so one line does for each step.
*/
class Diffuser
{
public:
    /** Draws each step's polarity. */
    void prepare (double sampleRate, juce::Random& random)
    {
        constexpr auto delayMs = 33.0f;
        delay = delayMs * static_cast<float> (sampleRate) / 1000.0f;

        for (auto& step : steps)
        {
            step.line.prepare (static_cast<int> (delay) + 1);
            step.gain = (random.nextInt() < 0 ? -1.0f : 1.0f) * juce::MathConstants<float>::sqrt2;
        }
    }

    void reset() noexcept
    {
        for (auto& step : steps)
            step.line.clear();
    }

    float processSample (float sample) noexcept
    {
        for (auto& step : steps)
        {
            const auto delayed = step.line.readFractional (delay);
            step.line.push (clipSample (sample));
            sample = step.gain * delayed;
        }

        return sample;
    }

private:
    struct DiffusionStep
    {
        SampleRing line;
        float gain = 0.0f;
    };

    std::array<DiffusionStep, 2> steps;
    float delay = 0.0f; // samples
};
} // namespace Korvanth
