/*
 * Draws an LFO's curve in layers: a tinted background, the grid, the curve with its hover state,
 * and the playhead on top. The curve itself is left to a shared CurvePainter that is set up once
 * with this look's colours and limits.
 */
#include "graphs/BezierGraphStyle.h"

#include "controls/SillyColors.h"

namespace Korvanth
{
namespace
{
// The type matters: juce::uint8 picks the withAlpha() overload that counts to 255, so 6 is about
// 2% opaque.
constexpr juce::uint8 accentAlpha = 6;
constexpr auto gridThickness = 0.25f;
constexpr auto playheadThickness = 2.0f;
constexpr auto leastSideForPlayhead = 10.0f;
constexpr int nearlyFull = BezierGraph::Definitions::lfoNodeCount - 1;

// Must stay above the painter, which copies it during static initialisation.
const juce::Colour grey { 0xff808080 };

const CurvePainter painter { .leastBentWidth = 0.025f,
                             .greySegmentsFrom = nearlyFull,
                             .greyMarkersFrom = nearlyFull,
                             .hoveredSegment = juce::Colour (0xff989898),
                             .hoveredNode = grey };
} // namespace

void BezierGraphStyle::paint (juce::Graphics& g, const CurveView& view, const CurveHover& hover, int gridCells,
                              float phase)
{
    g.fillAll (juce::Colours::whitesmoke);
    g.fillAll (SillyColors::accent.withAlpha (accentAlpha));
    g.setColour (grey);

    // Four cells give lines at 0.25, 0.5, 0.75 and 1. With zero cells the loop is skipped, and so
    // is the division.
    for (int i = 1; i <= gridCells; ++i)
        CurvePainter::drawGridLines (g, view, static_cast<float> (i) / static_cast<float> (gridCells), gridThickness);

    painter.paint (g, view, hover);

    if (std::min (view.width, view.height) >= leastSideForPlayhead)
    {
        g.setColour (SillyColors::accent);
        g.fillRect (playheadArea (view, phase));
    }
}

juce::Rectangle<float> BezierGraphStyle::playheadArea (const CurveView& view, float phase)
{
    // Centred on the phase: 0.5 in a view 200 wide covers 99..101, and phase 0 starts at -1, half
    // outside.
    return { phase * view.width - playheadThickness / 2.0f, 0.0f, playheadThickness, view.height };
}
} // namespace Korvanth
