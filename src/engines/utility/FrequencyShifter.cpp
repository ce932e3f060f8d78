/*
 * Shifts a signal's spectrum by turning its analytic form through a growing angle and keeping the
 * real part. Both channels share one phase, so they stay aligned. prepare() must come first, since
 * the step per sample is zero until it has run.
 */
#include "engines/utility/FrequencyShifter.h"

#include "engines/kit/Frames.h"

namespace Korvanth
{
void FrequencyShifter::prepare (double sampleRate) noexcept
{
    radiansPerHz = juce::MathConstants<float>::twoPi / static_cast<float> (sampleRate);

    for (auto& channel : channels)
    {
        // Stopping the negative half of a real signal's spectrum halves its real part, so the
        // first filter has a gain of 2.
        channel.filterA.prepare (sampleRate, 2.0f);
        channel.filterB.prepare (sampleRate, 1.0f);
    }
}

void FrequencyShifter::reset() noexcept
{
    phase = 0.0f;

    for (auto& channel : channels)
    {
        channel.filterA.reset();
        channel.filterB.reset();
    }
}

inline float FrequencyShifter::Channel::shift (float sample, float cosine, float sine) noexcept
{
    const auto a = filterA.processReal (sample);
    return filterB.processComplex ({ a.real() * cosine - a.imag() * sine, a.real() * sine + a.imag() * cosine }).real();
}

void FrequencyShifter::processBlock (StereoBlock block, float shiftHz) noexcept
{
    const auto step = shiftHz * radiansPerHz;

    forEachFrame (block,
                  [&] (float& left, float& right)
                  {
                      const auto cosine = std::cos (phase), sine = std::sin (phase);
                      left = channels[0].shift (left, cosine, sine);
                      right = channels[1].shift (right, cosine, sine);
                      phase += step;
                  });

    // The phase carries over to the next block without a click, and stays small enough for float
    // precision.
    phase = std::fmod (phase, juce::MathConstants<float>::twoPi);
}
} // namespace Korvanth
