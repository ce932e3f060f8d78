/*
 * Paints the two backdrops, the ribbed one of a slot and the grid of a viewer. Neither keeps
 * state: line positions are worked out from the width and height on each call, and lines are drawn
 * from the origin of the graphics context.
 */
#include "controls/Backgrounds.h"

#include "controls/SillyColors.h"

namespace Korvanth
{
void paintSlotBackground (juce::Graphics& g, juce::Rectangle<int> area)
{
    constexpr auto ribsPerPixel = 0.75f;
    constexpr auto ribThickness = 0.5f;

    const auto width = static_cast<float> (area.getWidth());
    const auto height = static_cast<float> (area.getHeight());

    g.fillAll (juce::Colours::whitesmoke);
    // Both points lie at half the height, so the shading runs purely sideways, from the sheen near
    // the right edge to the shade near the left.
    g.setGradientFill (
        { SillyColors::sheen, width * 0.9f, height * 0.5f, SillyColors::shade, width * 0.1f, height * 0.5f, false });
    g.fillRect (area);

    g.setColour (juce::Colour (0xffa2a2a2));

    // Each rib is a flat cross of two diagonals in a band 1.33 pixels high. A height of 30 gives
    // 23 ribs, and the last ends at 30.67, so the surface is covered to the bottom.
    for (int rib = 0; static_cast<float> (rib) < height * ribsPerPixel; ++rib)
    {
        const auto top = static_cast<float> (rib) / ribsPerPixel;
        const auto bottom = static_cast<float> (rib + 1) / ribsPerPixel;
        g.drawLine (0.0f, top, width, bottom, ribThickness);
        g.drawLine (width, top, 0.0f, bottom, ribThickness);
    }

    g.setColour (juce::Colour (0xff202020));
    g.drawRect (area.withZeroOrigin());
}

void paintViewerGrid (juce::Graphics& g, juce::Rectangle<int> bounds)
{
    constexpr int cells = 50;
    constexpr auto thickness = 0.25f;

    const auto width = static_cast<float> (bounds.getWidth());
    const auto height = static_cast<float> (bounds.getHeight());
    const auto lineStart = [] (int line, float length)
    { return static_cast<float> (line) / cells * length - thickness / 2.0f; };

    g.fillAll (juce::Colours::whitesmoke);
    g.setColour (juce::Colour (0xffc5c5c5));

    for (int line = 0; line < cells; ++line)
        g.fillRect (0.0f, lineStart (line, height), width, thickness);

    for (int line = 0; line <= cells; ++line)
        g.fillRect (lineStart (line, width), 0.0f, thickness, height);
}
} // namespace Korvanth
