#pragma once

#include "controls/curve/CurvePainter.h"

namespace Korvanth
{
/** The look of an LFO's curve. */
struct BezierGraphStyle
{
    static void paint (juce::Graphics& g, const CurveView& view, const CurveHover& hover, int gridCells, float phase);

    /** What the playhead covers at a phase in 0..1. */
    static juce::Rectangle<float> playheadArea (const CurveView& view, float phase);
};
} // namespace Korvanth
