/*
 * Feeds one stream of random samples to a SampleRing and to a JUCE delay line and requires the
 * same answer from both at a random delay before each push.
 */
#include "engines/kit/SampleRing.h"

#include <gtest/gtest.h>
#include <juce_dsp/juce_dsp.h>

namespace Korvanth::Testing
{
namespace
{
template <typename Interpolation>
void expectSameAsJuce (float (SampleRing::*read) (float) const noexcept, float shortestDelay)
{
    constexpr int capacity = 37;

    juce::dsp::DelayLine<float, Interpolation> reference (capacity + 1);
    reference.prepare ({ 48000.0, 1, 1 });
    SampleRing ring;
    ring.prepare (capacity);
    juce::Random random (1);

    for (int i = 0; i < 2000; ++i)
    {
        // Some of these lie beyond the ring's ends.
        const auto delay = random.nextFloat() * (capacity + 10) - 5.0f;
        // The ring gets the raw delay, from -5 up to 42, but the reference a clamped one, so the
        // ring has to limit its argument to shortestDelay and 37 by itself.
        const auto expected = reference.popSample (0, std::clamp<float> (delay, shortestDelay, capacity));
        ASSERT_NEAR ((ring.*read) (delay), expected, 1.0e-6f) << "at a delay of " << delay;

        const auto sample = random.nextFloat();
        reference.pushSample (0, sample);
        ring.push (sample);
    }
}

TEST (SampleRing, ReadsWhatJucesDelayLineReads)
{
    expectSameAsJuce<juce::dsp::DelayLineInterpolationTypes::None> (&SampleRing::read, 1.0f);
    expectSameAsJuce<juce::dsp::DelayLineInterpolationTypes::Lagrange3rd> (&SampleRing::readFractional, 2.0f);
}
} // namespace
} // namespace Korvanth::Testing
