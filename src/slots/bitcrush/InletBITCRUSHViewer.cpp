/*
 * Animates a sampled and held sine as two filled curves, one for each channel. advance() derives
 * the hold's pattern and length from the slot, buildPicture() walks across the width and asks
 * stepHold() at each point whether to sample again, and paintPicture() fills the finished paths.
 * The hold's counters outlive a picture, so each new one starts in the phase where the last ended.
 */
#include "slots/bitcrush/InletBITCRUSHViewer.h"

#include "slots/ViewerStyle.h"

namespace Korvanth
{
namespace
{
/** Straight lines through a sine's values at whole radians. */
float testWave (float radians)
{
    // At 1.5 radians this gives the mean of sin 1 and sin 2, about 0.875.
    const auto whole = std::floor (radians);
    return std::lerp (std::sin (whole), std::sin (whole + 1.0f), radians - whole);
}
} // namespace

InletBITCRUSHViewer::InletBITCRUSHViewer (EditorContext& editorContext, SlotAddress slotToShow)
    : EffectViewer (editorContext, slotToShow, EffectKind::bitcrush)
{
}

bool InletBITCRUSHViewer::advance (bool controlsHaveChanged)
{
    constexpr auto patternCount = 3;
    constexpr auto longestHold = 40.0f;

    holdPattern = static_cast<HoldPattern> (getVariant() % patternCount);

    // The hold trails the rate by a tick, so it needs one more picture after the rate has come to rest.
    const auto trailingRate = std::exchange (previousRate, valueOf (rate)).value_or (valueOf (rate));
    // A trailing rate of 0.75 gives a hold of 10 steps. A rate of 1 gives 0, and then every step
    // takes a sample.
    const auto lastLength = std::exchange (holdLength, static_cast<int> ((1.0f - trailingRate) * longestHold));

    return controlsHaveChanged || holdLength != lastLength;
}

bool InletBITCRUSHViewer::stepHold()
{
    // The period can exceed the length after the rate has gone up, so the test is not for
    // equality.
    const auto isAtFullLength = holdPeriod >= holdLength;

    if (holdPattern == HoldPattern::steady)
    {
        holdPeriod = isAtFullLength ? 1 : holdPeriod + 1;
        return isAtFullLength;
    }

    if (stepsSinceHold < holdPeriod)
    {
        ++stepsSinceHold;
        return false;
    }

    stepsSinceHold = 1;

    // With a length of 3 the ramp's periods run 1, 2, 3, 1. The triangle's run 1, 2, 3, 3, 2, 1,
    // 0, -1, 0, 1, as the test reads the period before lowering it. Periods of 1 or less sample on
    // every step.
    if (holdPattern == HoldPattern::ramp)
        holdPeriod = isAtFullLength ? 1 : holdPeriod + 1;
    else if (! holdRising)
        holdRising = holdPeriod-- <= 0;
    else if (isAtFullLength)
        holdRising = false;
    else
        ++holdPeriod;

    return true;
}

void InletBITCRUSHViewer::buildPicture()
{
    constexpr auto smallestSize = 10.0f, stepPixels = 4.0f, waveHeight = 0.8f, shift = 0.175f;

    const auto width = static_cast<float> (getWidth()), height = static_cast<float> (getHeight());
    const std::array sides { 1.0f - valueOf (pan), valueOf (pan) };

    // Clearing comes before the size check, so a viewer that is too small shows nothing instead of
    // an old picture.
    for (auto& curve : curves)
        curve.clear();

    if (std::min (width, height) < smallestSize)
        return;

    for (auto& curve : curves)
        curve.startNewSubPath (0.0f, height);

    for (auto x = 0.0f; x < width; x += stepPixels)
    {
        // The last step is stretched to end exactly on the right edge. At a width of 10 the points
        // lie at 0, 4 and 10.
        if (x + stepPixels >= width)
            x = width;

        if (stepHold())
            heldValue = testWave (x / width * juce::MathConstants<float>::twoPi);

        // The wave is moved from -1..1 to 0..1 before the power, whose exponent grows with the
        // resonance: at full resonance 0.5 becomes 0.25.
        const auto level = std::pow ((heldValue + 1.0f) * 0.5f, valueOf (resonance) + 1.0f);
        const auto depth = level * (valueOf (stretch) * 0.25f + 1.0f) * waveHeight + (1.0f - valueOf (volume)) * shift;

        // With level, stretch and volume at 1 the depth is already 1, so the side's shift would
        // push the curve out of the picture without the clamp.
        for (size_t channel = 0; channel < curves.size(); ++channel)
            curves[channel].lineTo (x, clamp01 (depth + sides[channel] * shift) * height);
    }

    for (auto& curve : curves)
        ViewerStyle::closeAlongBottom (curve, width, height);
}

void InletBITCRUSHViewer::paintPicture (juce::Graphics& g)
{
    ViewerStyle::paintChannelCurves (g, curves, getHeight(), valueOf (mix));
}
} // namespace Korvanth
