/*
 * Supplies the shared curve editor with a binding's feel, look and grid, whose snap step of 1/64
 * matches the spacing of the painted lines.
 */
#include "controls/curve/MiniBezierGraphComponent.h"

#include "controls/curve/MiniBezierGraphStyle.h"

namespace Korvanth
{
// Snapped nodes are crowded only when they share a grid column, as 0.0025 is less than a cell.
MiniBezierGraphComponent::MiniBezierGraphComponent (EditorContext& context, const CurveIds& ids)
    : CurveEditor (context, ids,
                   { .tickMs = 100, .crowdedDistance = 0.0025f, .crowdedSpeed = 0.075f, .keepsDraggedNode = false })
{
}

void MiniBezierGraphComponent::paint (juce::Graphics& g)
{
    MiniBezierGraphStyle::paint (g, getView(), getHover());
}

float MiniBezierGraphComponent::getSnapStep() const
{
    return 1.0f / MiniBezierGraphStyle::gridCells;
}
} // namespace Korvanth
