#pragma once

#include "controls/curve/CurvePainter.h"

namespace Korvanth
{
/** The look of a binding's shaping curve. */
struct MiniBezierGraphStyle
{
    static constexpr int gridCells = 64;

    static void paint (juce::Graphics& g, const CurveView& view, const CurveHover& hover);
};
} // namespace Korvanth
