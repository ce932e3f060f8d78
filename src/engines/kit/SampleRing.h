#pragma once

#include <juce_core/juce_core.h>

namespace Korvanth
{
/** One channel of delay. It gives what juce::dsp::DelayLine gives, but is inlined and does without divisions.

    A delay counts back from the sample that is pushed next, so a delay of 1 is the sample that was pushed last.
*/
class SampleRing
{
public:
    /** Below this, interpolation would reach for a sample that has not been pushed yet. */
    static constexpr float shortestFractionalDelay = 2.0f;

    void prepare (int longestDelay)
    {
        constexpr int interpolationReach = 2;

        capacity = std::max (1, longestDelay);
        size = capacity + interpolationReach;
        samples = std::vector<float> (static_cast<size_t> (size));
        clear();
    }

    /** Takes no time, however long the ring: what has not been pushed since reads as silence. */
    void clear() noexcept
    {
        writeIndex = 0;
        isFull = false;
    }

    void push (float sample) noexcept
    {
        samples[static_cast<size_t> (writeIndex)] = sample;

        if (++writeIndex == size)
        {
            writeIndex = 0;
            isFull = true;
        }
    }

    /** Cuts the delay to whole samples, and limits it to between one sample and the capacity. */
    float read (float delay) const noexcept { return at (static_cast<int> (limit (delay, 1.0f))); }

    /** Reads between the samples, by third-order Lagrange interpolation. */
    float readFractional (float delay) const noexcept
    {
        const auto limited = limit (delay, shortestFractionalDelay);
        const auto whole = static_cast<int> (limited);
        const auto f = limited - static_cast<float> (whole);
        const auto outer = f * (f - 1.0f) * (1.0f / 6.0f);
        const auto inner = (f + 1.0f) * (f - 2.0f) * 0.5f;

        return outer * (at (whole + 2) * (f + 1.0f) - at (whole - 1) * (f - 2.0f))
               + inner * (at (whole) * (f - 1.0f) - at (whole + 1) * f);
    }

private:
    float limit (float delay, float shortest) const noexcept
    {
        return std::min (std::max (shortest, delay), static_cast<float> (capacity));
    }

    float at (int delay) const noexcept
    {
        const auto index = writeIndex - delay;

        if (index >= 0)
            return samples[static_cast<size_t> (index)];

        return isFull ? samples[static_cast<size_t> (index + size)] : 0.0f;
    }

    std::vector<float> samples;
    int capacity = 0, size = 0, writeIndex = 0;
    bool isFull = false;
};

/** A ring for each channel. */
struct StereoRing
{
    void prepare (int longestDelay)
    {
        left.prepare (longestDelay);
        right.prepare (longestDelay);
    }

    void clear() noexcept
    {
        left.clear();
        right.clear();
    }

    SampleRing left, right;
};
} // namespace Korvanth
