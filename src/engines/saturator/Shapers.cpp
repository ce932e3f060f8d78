/*
 * Bends a block of audio sample by sample with one of nine memoryless curves. shapeBlock() turns
 * the drive into a gain, picks the curve once per block, then runs one loop over every channel
 * that amplifies each sample and replaces it in place. Nothing is kept between calls, so blocks
 * may come in any order.
 */
#include "engines/saturator/Shapers.h"

#include "core/Limits.h"

#include <span>

namespace Korvanth
{
namespace
{
constexpr float maxDriveDb = 36.0f;
constexpr float sineMakeUpDb = -9.0f;
constexpr auto minus12Db = 0.251188643150958;

/** It is not clamped: far beyond its knee it grows again, as x / 28. */
float fastTanh (float x) noexcept
{
    return juce::dsp::FastMathApproximations::tanh (x);
}

auto rectifier (float factor) noexcept
{
    // With a factor of 0.5, -0.8 gives 0.4 and -2 gives 1, while 1.2 passes unchanged.
    return [factor] (float x) { return x < 1.0f ? std::abs (x) * factor : x; };
}
} // namespace

double sumOfFoldingCells (float x) noexcept
{
    struct Cell
    {
        float threshold;
        double slope, offset, weight;
    };

    // Each offset is close to threshold times slope (0.6 * 0.8333 against 0.5), so a cell enters
    // from zero and the curve has no step. Change one of the three and another must follow. An
    // input of 1 opens the first cell only: 5 - 12 * 0.3333 is about 1.
    static constexpr Cell cells[] { { 0.6f, 0.8333, 0.5, -12.0 },
                                    { 1.8f, 0.5743, 1.0338, 17.647 },
                                    { 2.994f, 0.3768, 1.1281, -27.777 },
                                    { 4.08f, 0.2673, 1.0907, 36.363 },
                                    { 5.46f, 0.2829, 1.5446, -21.428 } };
    constexpr auto directWeight = 5.0;

    const auto level = std::abs (x);
    auto sum = directWeight * level;

    for (const auto& cell : cells)
        if (level > cell.threshold)
            sum += cell.weight * (cell.slope * level - cell.offset);

    return x < 0.0f ? -sum : sum;
}

void shapeBlock (StereoBlock block, Shaper shaper, float drive) noexcept
{
    const auto gain = juce::Decibels::decibelsToGain (maxDriveDb * drive);

    const auto apply = [&] (auto curve)
    {
        for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
            for (auto& sample : std::span (block.getChannelPointer (channel), block.getNumSamples()))
                sample = curve (gain * sample);
    };

    switch (shaper)
    {
        case Shaper::softClip: return apply ([] (float x) { return fastTanh (x); });
        case Shaper::mediumClip: return apply ([] (float x) { return x < 0.0f ? std::max (x, -1.0f) : fastTanh (x); });
        case Shaper::hardClip: return apply ([] (float x) { return clampBipolar (x); });
        case Shaper::eighthRectifier: return apply (rectifier (0.25f));
        case Shaper::halfRectifier: return apply (rectifier (0.5f));
        case Shaper::threeQuarterRectifier: return apply (rectifier (0.7f));
        case Shaper::fullRectifier: return apply (rectifier (1.0f));
        case Shaper::cellFolder:
            return apply ([] (float x) { return static_cast<float> (sumOfFoldingCells (x) * minus12Db); });
        case Shaper::sineFolder:
            // Drive acts twice here: through the common gain, and by up to doubling the sine's
            // argument. The make-up falls from 0 dB to -9 dB meanwhile.
            return apply ([drive, makeUp = juce::Decibels::decibelsToGain (sineMakeUpDb * drive)] (float x)
                          { return makeUp * std::sin ((drive + 1.0f) * x); });
    }
}
} // namespace Korvanth
