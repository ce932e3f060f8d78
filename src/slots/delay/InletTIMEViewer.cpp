/*
 * Draws the delay's picture as one filled wave for each channel. buildPicture samples depthAt
 * across the width and stores both outlines as paths, and paintPicture only fills and strokes what
 * the last build left there. Mix is read while painting, and the other four values while building.
 */
#include "slots/delay/InletTIMEViewer.h"

#include "engines/delay/DelayVariant.h"
#include "slots/ViewerStyle.h"

namespace Korvanth
{
namespace
{
// The timing enumerator is the index, so the table must keep that enum's order and hold an entry
// for each timing. One without an entry would read past the end.
double frequencyFactor (DelayVariant variant)
{
    // Free, fixed, triple, dotted. The modulation types count as free.
    constexpr double factors[] { 0.65, 0.7, 0.33, 0.25 };
    return factors[static_cast<size_t> (variant.timing)];
}

float rightChannelLift (DelayVariant variant)
{
    return variant.type == DelayVariant::Type::multiTap || variant.type == DelayVariant::Type::duck ? 0.4f : 0.0f;
}
} // namespace

InletTIMEViewer::InletTIMEViewer (EditorContext& editorContext, SlotAddress slotToShow)
    : EffectViewer (editorContext, slotToShow, EffectKind::delay, { time, feedback, pan, damping, mix })
{
}

// The decay pulls the swing towards the middle as position grows. At the right edge feedback 0
// leaves a flat line at 0.4 of the height, while feedback 1 keeps half the swing.
double InletTIMEViewer::depthAt (double position) const
{
    constexpr auto waveHeight = 0.8;

    const auto bend = std::pow (position * 0.5 + 0.5, 2.0 * valueOf (damping) + 1.0);
    // At the right edge this gives 6 with time at 0 and 2 with time at 1, before the frequency
    // factor. Damping only bends how the cycles are spread on the way there.
    const auto cycles = position * (1.0 - valueOf (time)) * 4.0 + position + bend;
    const auto wave = std::cos (frequencyFactor (DelayVariant::fromIndex (getVariant()))
                                * juce::MathConstants<double>::twoPi * cycles);
    const auto decay = 1.0 - (1.0 - valueOf (feedback) * 0.5) * position;

    return (wave * decay + 1.0) * 0.5 * waveHeight;
}

void InletTIMEViewer::buildPicture()
{
    constexpr auto panShift = 0.175f;

    const auto width = static_cast<float> (getWidth()), height = static_cast<float> (getHeight());
    // Depth counts downwards, so an offset lowers its curve. Pan 0 lowers the left one by 0.175 of
    // the height, and pan 0.5 lowers both by 0.0875, before any lift.
    const auto leftOffset = (1.0f - valueOf (pan)) * panShift;
    const auto rightOffset = (rightChannelLift (DelayVariant::fromIndex (getVariant())) + valueOf (pan)) * panShift;
    const auto rightDelayPixels = width * 0.005f + valueOf (feedback) * 0.04f * width;

    for (auto* curve : { &leftCurve, &rightCurve })
    {
        curve->clear();
        curve->startNewSubPath (0.0f, height);
    }

    for (auto x = 0.0f; x < width;)
    {
        const auto depth = static_cast<float> (depthAt (x / width));
        // The right curve gets the same depth a little later. At width 200 and feedback 0.5 the
        // lag is 5 pixels, so x = 1 is plotted at 6 on the right, and the next x is 7.
        const auto rightX = x > 0.0f ? std::min (std::trunc (x + rightDelayPixels), width) : x;

        leftCurve.lineTo (x, clamp01 (depth + leftOffset) * height);
        rightCurve.lineTo (rightX, clamp01 (depth + rightOffset) * height);
        x = rightX + 1.0f;
    }

    for (auto* curve : { &leftCurve, &rightCurve })
    {
        // Both outlines end at mid-height on the right edge, whatever the last sample was, before
        // they are closed for filling.
        curve->lineTo (width, height * 0.5f);
        ViewerStyle::closeAlongBottom (*curve, width, height);
    }
}

void InletTIMEViewer::paintPicture (juce::Graphics& g)
{
    constexpr juce::uint8 alpha = 89;

    const auto colour = ViewerStyle::tint (ViewerStyle::greenBlue, valueOf (mix), alpha);
    const auto middle = juce::Point (0, getHeight() / 2).toFloat();

    g.setGradientFill (ViewerStyle::fade (colour, middle, {}));
    g.fillPath (leftCurve);
    g.setGradientFill (ViewerStyle::fade (colour, middle, getLocalBounds().getBottomLeft().toFloat()));
    g.fillPath (rightCurve);

    ViewerStyle::strokeOutline (g, leftCurve);
    ViewerStyle::strokeOutline (g, rightCurve);
}
} // namespace Korvanth
