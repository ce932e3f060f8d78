#pragma once

#include "controls/curve/PointContainer.h"

namespace Korvanth
{
/** A curve as it lies in a view, in pixels. Segment i runs from node i - 1 to node i. */
class CurveView
{
public:
    CurveView (const PointContainer& curve, juce::Rectangle<int> bounds);

    int count() const noexcept { return static_cast<int> (nodes.size()); }
    const Point& node (int index) const { return nodes[static_cast<size_t> (index)]; }
    juce::Point<float> position (int index) const;
    juce::Path segmentPath (int segment) const;

    /** The first node within reach of the pointer, or -1. */
    int findNodeAt (juce::Point<float> pointer) const;

    /** The first segment above or below the pointer, or -1. */
    int findSegmentAt (float x) const;

    bool hitTestCurve (juce::Point<float> pointer) const;

    bool operator== (const CurveView&) const = default;

    float width, height;

private:
    std::vector<Point> nodes;
};

/** What the pointer is over. */
struct CurveHover
{
    std::optional<juce::Point<float>> pointer;
    int node = -1;
    bool isOnCurve = false;
};

/** Draws a curve's segments and node markers. The members are what differs between an LFO's and a binding's. */
struct CurvePainter
{
    /** A vertical and a horizontal line, at a share of the view's width and height. */
    static void drawGridLines (juce::Graphics& g, const CurveView& view, float share, float thickness);

    void paint (juce::Graphics& g, const CurveView& view, const CurveHover& hover) const;

    /** A segment narrower than this share of the width is drawn straight. */
    float leastBentWidth;

    /** From so many nodes on, the grey colour says that the curve is about full. */
    int greySegmentsFrom, greyMarkersFrom;

    /** Laid over the curve's colour. */
    juce::Colour hoveredSegment, hoveredNode;
};
} // namespace Korvanth
