/*
 * Keeps plain copies of a curve's nodes and finds the level at a position from the two
 * neighbouring nodes around it. prepare has to come first, because the reads go through the state
 * and the parameters that it stores. After that, refresh renews the active nodes when its counter
 * is due, and levelAt works from the copies alone.
 */
#include "modulation/CurvePointSet.h"

#include "core/ParameterNameBuilder.h"

namespace Korvanth
{
NodeParameters NodeParameters::find (ParameterState& state, const NodeIds& ids)
{
    return { state[ids.x], state[ids.y], state[ids.bend], state[ids.active] };
}

void PointProcessor::readPosition() noexcept
{
    x = parameters.x.get();
    y = parameters.y.get();
    bend = parameters.bend.get();
}

template <int nodeCount>
void CurvePointSet<nodeCount>::addParameters (ParameterList& list) const
{
    const auto prefix = ParameterNameBuilder::displayNameFromId (ids.tag);
    const auto xName = prefix + " X", yName = prefix + " Y", bendName = prefix + " Skew Y",
               activeName = prefix + " Active ";

    for (int i = 0; i < nodeCount; ++i)
    {
        const auto node = ids.node (i);
        list.addFloat (node.x, xName, InletDefinitions::unitRange, 1.0f);
        list.addFloat (node.y, yName, InletDefinitions::unitRange, 1.0f);
        list.addFloat (node.bend, bendName, InletDefinitions::unitRange, 1.0f);
        list.addFloat (node.active, activeName, InletDefinitions::unitRange, 0.0f);
    }
}

template <int nodeCount>
void CurvePointSet<nodeCount>::prepare (ParameterState& parameterState)
{
    state = &parameterState;

    for (int i = 0; auto& node : nodes)
        node.parameters = NodeParameters::find (parameterState, ids.node (i++));

    // Comes last, as it reads through the state and the parameters set above.
    reset();
}

template <int nodeCount>
void CurvePointSet<nodeCount>::reset() noexcept
{
    reloadCounter.reset();
    readAllNodes();
    // readAllNodes leaves activeCount alone, so the active nodes still have to be counted here.
    readActiveNodes();
}

template <int nodeCount>
void CurvePointSet<nodeCount>::refresh() noexcept
{
    if (reloadCounter.advanceAndCheckDue())
        readActiveNodes();
}

template <int nodeCount>
float CurvePointSet<nodeCount>::levelAt (float x) noexcept
{
    return BezierGraph::Definitions::interpolateSegment (x, findSegment (x));
}

template <int nodeCount>
void CurvePointSet<nodeCount>::readActiveNodes() noexcept
{
    // An inactive node keeps its last position, but not that of another patch.
    if (state->hasRestoredSince (restoreCount))
        readAllNodes();

    activeCount = 0;

    for (auto& node : nodes)
    {
        if (node.parameters.active.getInt() != 0)
        {
            node.readPosition();
            ++activeCount;
        }
    }
}

template <int nodeCount>
void CurvePointSet<nodeCount>::readAllNodes() noexcept
{
    // Noted before the positions are read, so that a restore counted in the meantime is still
    // noticed by the next readActiveNodes.
    restoreCount = state->getRestoreCount();
    // Otherwise a position that no segment covers could get a segment of the earlier curve.
    lastSegment = {};

    for (auto& node : nodes)
        node.readPosition();
}

// The editor keeps the active nodes first and in order, so the search need not know which are active.
template <int nodeCount>
const CurveSegment& CurvePointSet<nodeCount>::findSegment (float x) noexcept
{
    // Both ends belong to a segment and the first match wins: with nodes at 0, 0.5 and 1, position
    // 0.5 falls in the segment from 0 to 0.5.
    for (size_t i = 1; i < nodes.size(); ++i)
    {
        const auto& low = nodes[i - 1];
        const auto& high = nodes[i];

        if (low.x <= x && x <= high.x)
        {
            // The bend of a segment is that of its right-hand node, so the first node's bend has
            // no effect.
            lastSegment = { low.x, high.x, low.y, high.bend, high.y };
            break;
        }
    }

    // If no segment holds x, this is the one found last, or a default one if none was found since
    // readAllNodes.
    return lastSegment;
}

// The templates are defined in this file, so each node count in use has to be instantiated here,
// or its callers won't link.
template class CurvePointSet<BezierGraph::Definitions::lfoNodeCount>;
template class CurvePointSet<BezierGraph::Definitions::bindingNodeCount>;
} // namespace Korvanth
