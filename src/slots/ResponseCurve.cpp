/*
 * Turns a channel's response points into a closed shape to fill, and places a spectrum's bins on a
 * logarithmic scale. build() clamps each point to the area and also notes the bottom edge. paint()
 * ends its fade there, so build() has to run first.
 */
#include "slots/ResponseCurve.h"

#include "slots/ViewerStyle.h"

namespace Korvanth
{
void ResponseCurve::build (juce::Rectangle<float> area, int pointCount,
                           const std::function<juce::Point<float> (int)>& pointAt)
{
    bottom = area.getBottom();
    shape.clear();
    shape.startNewSubPath (0.0f, area.getConstrainedPoint (pointAt (0)).y);

    // Many points pile up on the right edge. The first and the highest of them give the same picture as all.
    std::optional<float> highestOnEdge;

    for (int i = 1; i < pointCount; ++i)
    {
        const auto point = area.getConstrainedPoint (pointAt (i));

        // The first point on the edge still gets its line, as the height is noted only afterwards.
        // Later ones can only raise that height.
        if (! highestOnEdge.has_value())
            shape.lineTo (point);

        if (point.x >= area.getRight())
            highestOnEdge = std::min (point.y, highestOnEdge.value_or (bottom));
    }

    shape.lineTo (area.getRight(), highestOnEdge.value_or (bottom));
    shape.lineTo (area.getBottomRight());
    shape.lineTo (area.getBottomLeft());
    shape.closeSubPath();
}

void ResponseCurve::paint (juce::Graphics& g, juce::Colour colour, float fadeTop) const
{
    g.setGradientFill (ViewerStyle::fade (colour, { 0.0f, fadeTop }, { 0.0f, bottom }));
    g.fillPath (shape);
    ViewerStyle::strokeOutline (g, shape);
}

float ImpulseSpectrum::positionOf (int bin) noexcept
{
    constexpr auto lowest = InletDefinitions::minFrequencyHz, highest = InletDefinitions::maxFrequencyHz;
    constexpr auto leftEdgeHz = 2.5f * lowest;

    // Adding the lowest frequency keeps the logarithm finite at bin 0. The quotient is 0.4 there,
    // so the position is negative, left of the edge.
    const auto hertz = lowest + static_cast<float> (bin) * highest / (1 << fftOrder);
    return std::log (hertz / leftEdgeHz) / std::log (highest / leftEdgeHz);
}
} // namespace Korvanth
