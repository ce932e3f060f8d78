#pragma once

#include "core/BezierGraphDefinitions.h"
#include "core/InletDefinitions.h"
#include "core/ParameterIds.h"
#include "core/ParameterList.h"
#include "core/ParameterState.h"
#include "core/ReloadCounter.h"

namespace Korvanth
{
/** The four parameters of a curve node. */
struct NodeParameters
{
    static NodeParameters find (ParameterState& state, const NodeIds& ids);

    ParameterRef x, y, bend, active;
};

/** The audio side's copy of one curve node. */
struct PointProcessor
{
    void readPosition() noexcept;

    NodeParameters parameters;
    float x = 1.0f, y = 1.0f, bend = 1.0f;
};

/** The audio side's copy of a curve, which follows the nodes' parameters in every 17th block. */
template <int nodeCount>
class CurvePointSet
{
public:
    explicit CurvePointSet (CurveIds curveIds) : ids (std::move (curveIds)) {}

    void addParameters (ParameterList& list) const;
    void prepare (ParameterState& parameterState);

    /** Takes the curve as it stands, and keeps nothing of an earlier one. */
    void reset() noexcept;

    /** Call once a block. */
    void refresh() noexcept;

    /** Follows the parameters now. */
    void readActiveNodes() noexcept;

    int getActiveCount() const noexcept { return activeCount; }

    /** The curve's level at a position in 0..1. A level of 0 is the top of the graph. */
    float levelAt (float x) noexcept;

private:
    void readAllNodes() noexcept;
    const CurveSegment& findSegment (float x) noexcept;

    CurveIds ids;
    const ParameterState* state = nullptr;
    int restoreCount = 0;
    ReloadCounter reloadCounter { 5 * InletDefinitions::reloadInterval };
    int activeCount = 0;
    CurveSegment lastSegment;
    std::array<PointProcessor, nodeCount> nodes;
};

using BezierGraphPointSet = CurvePointSet<BezierGraph::Definitions::lfoNodeCount>;
using MiniBezierGraphPointSet = CurvePointSet<BezierGraph::Definitions::bindingNodeCount>;
} // namespace Korvanth
