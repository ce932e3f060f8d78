#pragma once

#include "modulation/CurvePointSet.h"

namespace Korvanth
{
/** What a curve node holds, all in 0..1. A y of 0 is the top of the graph. As it is built, it is a parked node. */
struct Point
{
    bool operator== (const Point&) const = default;

    float x = 1.0f, y = 1.0f;

    /** Shapes the segment that ends at this node. */
    float bend = 1.0f;

    bool isActive = false;
};

/** The editor's handle on a curve's nodes: an LFO's 40 or a binding's 7. It keeps no values of its own.

    Its rules keep the active nodes in the first slots, in ascending x, from x = 0 to x = 1. Message thread only. Each
    call is one edit, or part of the one that is open.
*/
class PointContainer
{
public:
    PointContainer (ParameterState& parameterState, const CurveIds& ids);

    /** The number of slots, active or not. */
    int size() const noexcept { return static_cast<int> (nodes.size()); }
    int countActiveNodes() const noexcept;

    const NodeParameters& operator[] (int index) const { return nodes[static_cast<size_t> (index)]; }
    Point getNode (int index) const;
    void setNode (int index, const Point& node);

    /** Every node's four parameters, for a ParameterWatcher. */
    std::vector<ParameterRef> getParameters() const;

    /** Makes it the default curve: a flat line for an LFO, a rising one for a binding. */
    void clearCurve();

    /** Gives a curve of fewer than two nodes the default ones, outside the undo history. Call it from a watcher or
        through unlessRestoring, since a curve that is half restored may look empty.
    */
    void ensureDefaultNodes();

    /** Adds a node, if a slot is free, behind those of the same x. Returns its slot, or -1. */
    int insertNode (float x, float y);

    /** Removes an inner node. The two ends stay. */
    void removeNode (int index);

    void swapNodes (int a, int b);

    /** Orders the active nodes by x and pins the ends. Returns the slot in which the followed node then lies. */
    int sortNodes (int followedNode = -1);

    /** Gives the first node the level of the given one; or the last node, if the first is given. */
    void syncEndLevels (int index);

private:
    int sortLastNode();
    void constrainNodes();

    ParameterState& state;
    std::vector<NodeParameters> nodes;
};

using MiniPointContainer = PointContainer;
} // namespace Korvanth
