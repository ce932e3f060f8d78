#pragma once

#include "core/InletDefinitions.h"
#include "core/ParameterIds.h"
#include "core/ParameterState.h"

namespace Korvanth
{
/** The editor's view of one side of a modulatable control: its source, its amount and its shaping curve. */
class Binding
{
public:
    /** How far the source can push the control, as a signed fraction of the control's range. */
    struct Reach
    {
        bool operator== (const Reach&) const = default;

        float forward = 0.0f;

        /** 0 unless the source swings both ways. */
        float mirrored = 0.0f;
    };

    Binding (ParameterState& parameterState, const BindingIds& sideIds);

    int getSource() const { return source.getInt(); }
    bool isBound() const { return getSource() != InletDefinitions::noSource; }

    /** As of the last call of follow. */
    Reach getReach() const { return reach; }

    /** Keeps the amount and the curve. */
    void bind (int sourceIndex) { source.setInt (sourceIndex); }

    /** Removes the source, and resets what belonged to it in the same step of undo. */
    void unbind();

    /** Catches up with the parameters, and resets a side that the host has unbound. True if there is news to show. */
    bool follow();

    const BindingIds ids;

    /** A button's sides have none. */
    const std::optional<ParameterRef> amount;

private:
    /** Moves on with each restore and with each of the editor's writes to the source, but not with the host's. */
    int getRevision() const { return state.getRestoreCount() + source.getWriteCount(); }

    void resetAmountAndCurve();
    void updateSourceDirection();
    Reach readReach() const;

    ParameterState& state;
    const ParameterRef source;
    int lastRevision;
    int lastSource;
    std::optional<ParameterRef> direction;
    Reach reach;
};
} // namespace Korvanth
