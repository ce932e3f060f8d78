/*
 * Paints a two-tone strip with the selection marker over it; a change of selection repaints it.
 */
#include "graphs/BezierGraphHeaderContainer.h"

namespace Korvanth
{
BezierGraphHeaderContainer::BezierGraphHeaderContainer (EditorContext& context)
    : selection (context, [this] { repaint(); })
{
}

void BezierGraphHeaderContainer::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xffa4a4a4));
    g.setColour (juce::Colours::black);
    g.fillRect (0, getHeight() / 2, getWidth(), getHeight() / 2);

    const auto span = selection.getSpan (getWidth());
    const auto height = static_cast<float> (getHeight());
    juce::Path marker;
    // The lower edge reaches one strip height further on both sides: at height 6, a span of
    // 100..200 widens to 94..206.
    marker.addQuadrilateral (span.getStart(), 0.0f, span.getEnd(), 0.0f, span.getEnd() + height, height,
                             span.getStart() - height, height);
    GraphSelection::paintMarker (g, marker, 0.5f);
}
} // namespace Korvanth
