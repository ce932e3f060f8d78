/*
 * Paints a binding's curve over a square-celled division of the view into 64 by 64, with the grid
 * first so that the curve lies on top. A view under 10 pixels on either side is left unpainted.
 */
#include "controls/curve/MiniBezierGraphStyle.h"

namespace Korvanth
{
namespace
{
using Definitions = BezierGraph::Definitions;

constexpr auto leastSide = 10.0f;

/** A grid line takes the first row whose spacing divides its number. */
struct GridLine
{
    int spacing;
    juce::uint8 alpha;
    float thickness;
};

constexpr GridLine gridLines[] { { 16, 204, 1.5f }, { 8, 153, 0.25f }, { 4, 102, 0.25f }, { 1, 51, 0.25f } };

const juce::Colour highlight { 0x99ffffff };

// Segments turn grey one node before the curve is full, and markers when it is full.
const CurvePainter painter { .leastBentWidth = 0.0f,
                             .greySegmentsFrom = Definitions::bindingNodeCount - 1,
                             .greyMarkersFrom = Definitions::bindingNodeCount,
                             .hoveredSegment = highlight,
                             .hoveredNode = highlight };
} // namespace

void MiniBezierGraphStyle::paint (juce::Graphics& g, const CurveView& view, const CurveHover& hover)
{
    if (view.width < leastSide || view.height < leastSide)
        return;

    g.fillAll (juce::Colours::whitesmoke);

    for (int i = 1; i <= gridCells; ++i)
    {
        const auto& line = *std::ranges::find_if (gridLines, [i] (const auto& row) { return i % row.spacing == 0; });

        g.setColour (Definitions::darkColour.withAlpha (line.alpha));
        CurvePainter::drawGridLines (g, view, static_cast<float> (i) / gridCells, line.thickness);
    }

    painter.paint (g, view, hover);
}
} // namespace Korvanth
