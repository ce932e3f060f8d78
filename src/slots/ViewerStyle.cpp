/*
 * Holds the drawing steps that viewers have in common: mixing colours, fading fills, closing
 * curves and outlining them. paintChannelCurves() combines tint(), fade() and strokeOutline() for
 * a pair of curves that are already closed.
 */
#include "slots/ViewerStyle.h"

namespace Korvanth::ViewerStyle
{
juce::Colour tint (juce::Colour wet, float mix, juce::uint8 alpha)
{
    return dryGrey.interpolatedWith (wet, mix).withAlpha (alpha);
}

juce::ColourGradient fade (juce::Colour colour, juce::Point<float> from, juce::Point<float> to)
{
    constexpr juce::uint8 faintAlpha = 32;
    // The last argument makes the gradient linear instead of radial.
    return { colour, from, dryGrey.withAlpha (faintAlpha), to, false };
}

// The closing line runs from the bottom left corner back to the curve's start, so a curve should
// start on the left edge.
void closeAlongBottom (juce::Path& curve, float width, float height)
{
    curve.lineTo (width, height);
    curve.lineTo (0.0f, height);
    curve.closeSubPath();
}

void strokeOutline (juce::Graphics& g, const juce::Path& curve)
{
    g.setColour (outlineColour);
    g.strokePath (curve, { outlineThickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}

void paintChannelCurves (juce::Graphics& g, const std::array<juce::Path, 2>& curves, int height, float mix)
{
    constexpr juce::uint8 alpha = 115;
    const juce::Point middle (0, height / 2), bottom (0, height);

    for (size_t channel = 0; channel < curves.size(); ++channel)
    {
        g.setGradientFill (fade (tint (channelColours[channel], mix, alpha), middle.toFloat(), bottom.toFloat()));
        g.fillPath (curves[channel]);
    }

    // The outlines come after both fills. Otherwise the second channel's fill would tint the first
    // one's outline.
    for (const auto& curve : curves)
        strokeOutline (g, curve);
}
} // namespace Korvanth::ViewerStyle
