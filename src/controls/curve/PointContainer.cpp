/*
 * Keeps a curve in a fixed number of parameter slots, with the active nodes at the front in order
 * of x. Inserting, removing and sorting restore that order, on which CurveView and the index
 * checks rely. Sorting ends by pinning the first node to x 0 and the last to x 1. The editing
 * methods open edits that nest, as when clearCurve calls setNode for each slot.
 */
#include "controls/curve/PointContainer.h"

namespace Korvanth
{
namespace
{
constexpr auto straightBend = BezierGraph::Definitions::straightBend;

// The first node's bend shapes nothing.
constexpr auto firstBend = 0.25f;

using DefaultNodes = std::array<Point, 2>;
constexpr DefaultNodes flatLine { Point { 0.0f, 0.5f, firstBend, true }, Point { 1.0f, 0.5f, straightBend, true } };
constexpr DefaultNodes risingLine { Point { 0.0f, 1.0f, firstBend, true }, Point { 1.0f, 0.0f, straightBend, true } };
} // namespace

PointContainer::PointContainer (ParameterState& parameterState, const CurveIds& ids) : state (parameterState)
{
    nodes.reserve (static_cast<size_t> (ids.nodeCount));

    for (int i = 0; i < ids.nodeCount; ++i)
        nodes.push_back (NodeParameters::find (state, ids.node (i)));
}

int PointContainer::countActiveNodes() const noexcept
{
    return static_cast<int> (std::ranges::count_if (nodes, [] (const auto& node) { return node.active.isOn(); }));
}

Point PointContainer::getNode (int index) const
{
    const auto& node = (*this)[index];
    return { node.x.get(), node.y.get(), node.bend.get(), node.active.isOn() };
}

void PointContainer::setNode (int index, const Point& node)
{
    const UserEdit edit (state);
    const auto& target = (*this)[index];

    target.x.set (node.x);
    target.y.set (node.y);
    target.bend.set (node.bend);
    target.active.setOn (node.isActive);
}

std::vector<ParameterRef> PointContainer::getParameters() const
{
    std::vector<ParameterRef> parameters;

    for (const auto& node : nodes)
        parameters.insert (parameters.end(), { node.x, node.y, node.bend, node.active });

    return parameters;
}

void PointContainer::clearCurve()
{
    const UserEdit edit (state);
    // y grows downwards, so the line from y 1 to y 0 rises from the bottom left to the top right.
    const auto& line = size() == BezierGraph::Definitions::lfoNodeCount ? flatLine : risingLine;

    for (size_t i = 0; i < nodes.size(); ++i)
        setNode (static_cast<int> (i), i < line.size() ? line[i] : Point {});
}

void PointContainer::ensureDefaultNodes()
{
    if (countActiveNodes() >= 2)
        return;

    // Opened before clearCurve, so that the UserEdit in there is nested inside this one.
    const AutomaticEdit edit (state);
    clearCurve();
}

int PointContainer::insertNode (float x, float y)
{
    const auto count = countActiveNodes();

    if (count == size())
        return -1;

    const UserEdit edit (state);
    // The first free slot has the index count, since active nodes are packed. With nodes at 0, 0.5
    // and 1, a new one at 0.3 starts in slot 3, changes places with 1 and then with 0.5, and ends
    // in slot 1.
    setNode (count, { x, y, straightBend, true });
    return sortNodes (sortLastNode());
}

void PointContainer::removeNode (int index)
{
    // Both ends stay, so a removal cannot leave fewer than two nodes.
    if (index < 1 || index >= countActiveNodes() - 1)
        return;

    const UserEdit edit (state);
    setNode (index, {});

    // Moves the gap behind the active nodes: with five active, removing node 2 swaps 2 with 3 and
    // then 3 with 4.
    for (int i = index; i + 1 < size(); ++i)
        if (getNode (i + 1).isActive && ! getNode (i).isActive)
            swapNodes (i, i + 1);

    sortNodes();
}

void PointContainer::swapNodes (int a, int b)
{
    const UserEdit edit (state);
    const auto nodeA = getNode (a);

    setNode (a, getNode (b));
    setNode (b, nodeA);
}

int PointContainer::sortNodes (int followedNode)
{
    const UserEdit edit (state);

    for (int i = 0; i < size(); ++i)
    {
        if (! getNode (i).isActive)
            continue;

        auto leftmost = i;

        for (int j = i + 1; j < size(); ++j)
            if ((*this)[j].active.isOn() && (*this)[j].x.get() < (*this)[leftmost].x.get())
                leftmost = j;

        swapNodes (i, leftmost);

        // Follows one node through the swaps: for x values 0, 0.8, 0.5 and 1, a followed node 1
        // changes places with node 2, and 2 is returned.
        if (followedNode == i || followedNode == leftmost)
            followedNode = followedNode == i ? leftmost : i;
    }

    constrainNodes();
    return followedNode;
}

void PointContainer::syncEndLevels (int index)
{
    // From index 0 the level goes to the last active node, and from any other index to node 0.
    // With no active node, max keeps the index at 0.
    const auto otherEnd = index == 0 ? std::max (countActiveNodes() - 1, 0) : 0;
    (*this)[otherEnd].y.set ((*this)[index].y.get());
}

// Unlike sortNodes, this keeps the order of nodes that share an x, and so the direction of a vertical step.
int PointContainer::sortLastNode()
{
    auto moving = countActiveNodes() - 1;

    for (int i = moving - 1; i >= 0; --i)
    {
        if ((*this)[moving].x.get() < (*this)[i].x.get())
        {
            swapNodes (moving, i);
            moving = i;
        }
    }

    return moving;
}

void PointContainer::constrainNodes()
{
    const auto count = countActiveNodes();

    // Goes from left to right, so each inner node is held against a left neighbour that is already
    // final.
    for (int i = 0; i < count; ++i)
    {
        const auto& x = (*this)[i].x;

        if (i == 0 || i == count - 1)
            x.set (i == 0 ? 0.0f : 1.0f);
        else
            x.set (std::max ((*this)[i - 1].x.get(), std::min (x.get(), (*this)[i + 1].x.get())));
    }
}
} // namespace Korvanth
