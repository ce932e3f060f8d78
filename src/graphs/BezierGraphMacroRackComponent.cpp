/*
 * Turns clicks on a row of equal tiles into a selected LFO, and shows that selection. A click goes
 * through selectTileAt() to the selection object, whose callback, showSelection(), updates the
 * tiles and repaints the marker. The tiles hold no selection logic of their own; they are told the
 * selected index.
 */
#include "graphs/BezierGraphMacroRackComponent.h"

#include "controls/SillyColors.h"
#include "core/MakeArray.h"

namespace Korvanth
{
namespace
{
constexpr auto tileCount = InletDefinitions::lfoCount;

void paintBackground (juce::Graphics& g, float height)
{
    const juce::Colour light (0x20f5f5f5), dark (0x5c000000);

    // Both gradients are translucent and run in opposite directions, so the second blends with the
    // first instead of replacing it.
    for (const auto& [top, bottom] : { std::pair { light, dark }, { dark, light } })
    {
        g.setGradientFill (juce::ColourGradient::vertical (top, 0.0f, bottom, 0.95f * height));
        g.fillAll();
    }

    g.fillAll (SillyColors::accent.withAlpha (0.25f));
}

void paintEdges (juce::Graphics& g, float width, float height, float thickness)
{
    const juce::Colour outer (0xff121212), inner (0xff404040);

    // Lines are centred on their y, so half of each outer line falls outside. At thickness 2 the
    // top shows 1 pixel of outer colour, then 2 of inner.
    for (const auto& [y, colour] :
         { std::pair { 0.0f, outer }, { thickness, inner }, { height - thickness, inner }, { height, outer } })
    {
        g.setColour (colour);
        g.drawLine (0.0f, y, width, y, thickness);
    }
}
} // namespace

BezierGraphMacroRackComponent::BezierGraphMacroRackComponent (EditorContext& context)
    : selection (context, [this] { showSelection(); }),
      tiles (makeArray<tileCount> ([&] (int lfo) { return BezierGraphMacroComponent (context, lfo); }))
{
    for (auto& tile : tiles)
    {
        addAndMakeVisible (tile);
        // The nested flag brings in events from the handles inside the tiles, where most clicks
        // would otherwise be lost to the rack.
        tile.addMouseListener (this, true);
    }

    showSelection();
}

void BezierGraphMacroRackComponent::paint (juce::Graphics& g)
{
    const auto height = static_cast<float> (getHeight());
    paintBackground (g, height);

    const auto span = selection.getSpan (getWidth());
    juce::Path marker;
    marker.addTriangle (span.getStart(), height, span.getStart() + 0.5f * span.getLength(), 0.5f * height,
                        span.getEnd(), height);
    GraphSelection::paintMarker (g, marker, 0.4f);

    paintEdges (g, static_cast<float> (getWidth()), height,
                static_cast<float> (std::max (1, proportionOfHeight (0.05f))));
}

void BezierGraphMacroRackComponent::resized()
{
    // Multiplying before dividing spreads the rounding. Four tiles in 402 pixels would start at 0,
    // 100, 201 and 301, each 100 wide.
    for (int i = 0; auto& tile : tiles)
        tile.setBounds (i++ * getWidth() / tileCount, 0, getWidth() / tileCount, getHeight());
}

// Dragging a handle away is for binding, and selects nothing.
void BezierGraphMacroRackComponent::mouseUp (const juce::MouseEvent& event)
{
    if (event.position == event.mouseDownPosition)
        selectTileAt (event);
}

// A border belongs to the tile on its left.
void BezierGraphMacroRackComponent::selectTileAt (const juce::MouseEvent& event)
{
    // The event may come from a tile or a handle, so x is first made relative to the rack. With
    // four tiles in 400 pixels, x = 100 gives 399 / 400 = 0 and x = 101 gives 403 / 400 = 1. The
    // range check keeps the index below tileCount and rules out a zero width.
    if (const auto x = event.getEventRelativeTo (this).x; x > 0 && x <= getWidth())
        selection.select ((x * tileCount - 1) / getWidth());
}

void BezierGraphMacroRackComponent::showSelection()
{
    for (auto& tile : tiles)
        tile.updateSelection (selection.get());

    repaint();
}
} // namespace Korvanth
