/*
 * Caches the source, direction and reach of one side, and brings them up to date whenever follow
 * is called. The order matters: lastSource must be current before the direction is looked up, and
 * the direction before the reach is read.
 */
#include "controls/Binding.h"

#include "controls/curve/PointContainer.h"

namespace Korvanth
{
Binding::Binding (ParameterState& parameterState, const BindingIds& sideIds)
    : ids (sideIds),
      amount (ids.amount.isEmpty() ? std::nullopt : std::optional (parameterState[ids.amount])),
      state (parameterState),
      source (state[ids.source]),
      lastRevision (getRevision()),
      lastSource (getSource())
{
    updateSourceDirection();
    reach = readReach();
}

void Binding::unbind()
{
    if (! isBound())
        return;

    const UserEdit edit (state);
    source.setInt (InletDefinitions::noSource);
    resetAmountAndCurve();
}

bool Binding::follow()
{
    const auto sourceNow = getSource();
    const auto hasNewSource = std::exchange (lastSource, sourceNow) != sourceNow;
    const auto revision = getRevision();
    // An unbind from the editor raises the write count, so this is false and the reset that unbind
    // has done is not repeated.
    const auto isHostsDoing = std::exchange (lastRevision, revision) == revision;

    if (hasNewSource)
        updateSourceDirection();

    // A swap, an undo, a preset or a restored state brings its own amount and curve, which must stand.
    if (hasNewSource && isHostsDoing && sourceNow == InletDefinitions::noSource)
    {
        const AutomaticEdit edit (state);
        resetAmountAndCurve();
    }

    const auto reachNow = readReach();
    // The exchange stands first so that the cached reach is stored even when a new source alone
    // would make the result true.
    return std::exchange (reach, reachNow) != reachNow || hasNewSource;
}

void Binding::resetAmountAndCurve()
{
    if (amount.has_value())
        amount->reset();

    MiniPointContainer (state, ids.curve).clearCurve();
}

void Binding::updateSourceDirection()
{
    direction = isLfoSource (lastSource) ? std::optional (state[LfoIds (lastSource).direction]) : std::nullopt;
}

Binding::Reach Binding::readReach() const
{
    if (! amount.has_value())
        return {};

    const auto depth = InletDefinitions::amountRange.convertFrom0to1 (amount->get());
    // A depth of 0.4 gives 0.2 and -0.2 for a two-way source, but 0.4 and 0 for a one-way source.
    // A side without a source counts as two-way.
    const auto isTwoWay = direction.has_value() ? direction->isOn() : lastSource == InletDefinitions::noSource;
    return isTwoWay ? Reach { 0.5f * depth, -0.5f * depth } : Reach { depth, 0.0f };
}
} // namespace Korvanth
