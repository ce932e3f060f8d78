/*
 * Copies a curve's active nodes into a view of a given size, answers hit tests on that copy, and
 * draws it. Hit tests and drawing build bent segments with the same segmentPath, so the pointer
 * meets the shape that is on screen. Since a view is a snapshot, later parameter changes do not
 * reach it, and two views can be compared to detect a change.
 */
#include "controls/curve/CurvePainter.h"

namespace Korvanth
{
namespace
{
using Definitions = BezierGraph::Definitions;

constexpr auto nodeHitRadius = 10.0f;
constexpr auto curveHitThickness = 15.0f;

// Markers and strokes grow with the view's height.
constexpr auto heightAtUnitScale = 302.5f;
constexpr auto strokePerScale = 1.5f;
constexpr auto markerPerScale = 5.0f;
constexpr auto leastMarker = 4.0f;

// Path::contains tests the filled area, which for an open curve is not the line itself, so the
// stroke's outline is tested instead.
bool strokeContains (const juce::Path& path, const juce::PathStrokeType& stroke, juce::Point<float> point)
{
    juce::Path outline;
    stroke.createStrokedPath (outline, path);
    return outline.contains (point);
}

juce::Colour colourFor (const CurveView& view, int greyFrom)
{
    return view.count() >= greyFrom ? Definitions::gridColour : Definitions::curveColour;
}
} // namespace

CurveView::CurveView (const PointContainer& curve, juce::Rectangle<int> bounds)
    : width (static_cast<float> (bounds.getWidth())),
      height (static_cast<float> (bounds.getHeight()))
{
    // Reads the first slots up to the active count, which relies on PointContainer keeping the
    // active nodes together at the front.
    for (int i = 0, activeCount = curve.countActiveNodes(); i < activeCount; ++i)
        nodes.push_back (curve.getNode (i));
}

juce::Point<float> CurveView::position (int index) const
{
    return { node (index).x * width, node (index).y * height };
}

juce::Path CurveView::segmentPath (int segment) const
{
    const auto start = position (segment - 1), end = position (segment);

    juce::Path path;
    Definitions::addSegmentToPath (path, { start.x, end.x, start.y, node (segment).bend, end.y });
    return path;
}

int CurveView::findNodeAt (juce::Point<float> pointer) const
{
    for (int i = 0; i < count(); ++i)
        if (position (i).getDistanceFrom (pointer) < nodeHitRadius)
            return i;

    return -1;
}

int CurveView::findSegmentAt (float x) const
{
    // Needs nodes in order of x. Both ends count, so at a shared node the segment on its left
    // wins; an x outside the curve gives -1.
    for (int i = 1; i < count(); ++i)
        if (position (i - 1).x <= x && x <= position (i).x)
            return i;

    return -1;
}

bool CurveView::hitTestCurve (juce::Point<float> pointer) const
{
    const auto segment = findSegmentAt (pointer.x);
    // The thickness is the full width of the stroke, so the pointer may be up to 7.5 pixels from
    // the line.
    return segment != -1 && strokeContains (segmentPath (segment), juce::PathStrokeType (curveHitThickness), pointer);
}

void CurvePainter::drawGridLines (juce::Graphics& g, const CurveView& view, float share, float thickness)
{
    g.fillRect (share * view.width - thickness / 2.0f, 0.0f, thickness, view.height);
    g.fillRect (0.0f, share * view.height - thickness / 2.0f, view.width, thickness);
}

void CurvePainter::paint (juce::Graphics& g, const CurveView& view, const CurveHover& hover) const
{
    // A view 605 high has a scale of 2, which gives strokes of 3 pixels and markers of 14 (5 * 2 +
    // 4).
    const auto scale = view.height / heightAtUnitScale;
    const auto thickness = strokePerScale * scale;
    const auto segmentColour = colourFor (view, greySegmentsFrom);

    for (int i = 1; i < view.count(); ++i)
    {
        const juce::Line chord (view.position (i - 1), view.position (i));
        const auto span = std::abs (chord.getEndX() - chord.getStartX());
        juce::Path path;

        // Zero width needs its own test: with a leastBentWidth of 0 the second comparison is never
        // true, and a vertical step would go to the bent path.
        if (span == 0.0f || span < leastBentWidth * view.width)
        {
            path.startNewSubPath (chord.getStart());
            path.lineTo (chord.getEnd());
        }
        else
        {
            path = view.segmentPath (i);
        }

        const auto isHovered =
            hover.node == -1 && hover.pointer.has_value()
            && strokeContains (path, { 2.0f * thickness, juce::PathStrokeType::curved }, *hover.pointer);

        g.setColour (isHovered ? segmentColour.overlaidWith (hoveredSegment) : segmentColour);
        g.strokePath (path, juce::PathStrokeType (thickness));
    }

    const auto diameter = markerPerScale * scale + leastMarker;
    const auto fillMarker = [&] (int index, juce::Colour colour)
    {
        g.setColour (colour);
        g.fillEllipse (juce::Rectangle (diameter, diameter).withCentre (view.position (index)));
    };

    for (int i = 0; i < view.count(); ++i)
        fillMarker (i, colourFor (view, greyMarkersFrom));

    // Drawn last, over the node's ordinary marker, so a translucent colour tints it. The hover may
    // be older than the view, hence the check against the count.
    if (hover.node != -1 && hover.node < view.count())
        fillMarker (hover.node, hoveredNode);
}
} // namespace Korvanth
