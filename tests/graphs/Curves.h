#pragma once

#include "controls/curve/PointContainer.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

namespace Korvanth::Testing
{
/** Whether a curve has exactly these nodes, in its first slots. The first node's bend shapes nothing, and may differ.
 */
inline testing::AssertionResult hasNodes (const PointContainer& curve, const std::vector<Node>& expected)
{
    const auto isNear = [] (float a, float b) { return std::abs (a - b) < 1.0e-4f; };
    auto matches = curve.countActiveNodes() == std::ssize (expected);
    auto failure = testing::AssertionFailure() << "the curve is";

    for (int i = 0; i < curve.countActiveNodes(); ++i)
    {
        const auto node = curve.getNode (i);
        failure << " (" << node.x << ", " << node.y << ", " << node.bend << ")";

        if (! matches)
            continue;

        const auto& [x, y, bend] = expected[static_cast<size_t> (i)];
        matches = node.isActive && isNear (node.x, x) && isNear (node.y, y) && (i == 0 || isNear (node.bend, bend));
    }

    return matches ? testing::AssertionSuccess() : failure;
}

/** Dragging a node moves the real pointer, which would then hover over the windows of later tests. */
struct PointerKeeper
{
    ~PointerKeeper() { juce::Desktop::setMousePosition (position); }

    const juce::Point<int> position = juce::Desktop::getMousePosition();
};
} // namespace Korvanth::Testing
