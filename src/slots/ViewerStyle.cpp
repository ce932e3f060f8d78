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
    return { colour, from, dryGrey.withAlpha (faintAlpha), to, false };
}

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
} // namespace Korvanth::ViewerStyle
