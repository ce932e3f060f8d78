#include "core/BezierGraphDefinitions.h"

namespace Korvanth::BezierGraph
{
float Definitions::interpolateSegment (float x, const CurveSegment& segment) noexcept
{
    constexpr auto leastWidth = 0.005f;
    constexpr auto leastCurvature = 0.01f;

    // The sign makes one bend bow a rising and a falling segment the same way on the screen.
    const auto curvature =
        (segment.yLow < segment.yHigh ? -curvatureScale : curvatureScale) * (segment.bend - straightBend);
    const auto xEnd =
        std::abs (segment.xHigh - segment.xLow) <= leastWidth ? segment.xHigh + leastWidth : segment.xHigh;

    auto progress = (x - segment.xLow) / (xEnd - segment.xLow);

    if (std::abs (curvature) >= leastCurvature)
        progress = (std::exp (progress * curvature) - 1.0f) / (std::exp (curvature) - 1.0f);

    // Far outside a narrow segment the exponential overflows, and infinity times a rise of 0 is no number.
    const auto rise = segment.yHigh - segment.yLow;
    return rise == 0.0f ? segment.yLow : segment.yLow + rise * progress;
}

void Definitions::addSegmentToPath (juce::Path& path, const CurveSegment& segment)
{
    constexpr auto bendDrawnStraight = 0.025f;

    path.startNewSubPath (segment.xLow, segment.yLow);

    if (std::abs (segment.bend - straightBend) <= bendDrawnStraight)
    {
        path.lineTo (segment.xHigh, segment.yHigh);
        return;
    }

    for (int step = 0; step <= segmentSteps; ++step)
    {
        const auto x = static_cast<float> (step) / segmentSteps * (segment.xHigh - segment.xLow) + segment.xLow;
        path.lineTo (x, interpolateSegment (x, segment));
    }
}
} // namespace Korvanth::BezierGraph
