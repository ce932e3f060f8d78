/*
 * Works out whether a modulatable switch is on, from its own parameter and two bindings. Both
 * settle() and updateModulation() first bring the bindings up to date, by a reset or a curve
 * refresh, and then share follow() to form the state.
 */
#include "modulation/BindableButtonProcessor.h"

#include "core/ParameterNameBuilder.h"

namespace Korvanth
{
BindableButtonProcessor::BindableButtonProcessor (BindableIds controlIds)
    : ids (std::move (controlIds)),
      sides { BindingProcessor (ids.sides[BindableIds::left]), BindingProcessor (ids.sides[BindableIds::right]) }
{
}

void BindableButtonProcessor::addParameters (ParameterList& list) const
{
    list.addSwitch (ids.value, ParameterNameBuilder::valueName (ids));

    for (size_t i = 0; i < sides.size(); ++i)
        sides[i].addSourceParameter (list, ParameterNameBuilder::bindingName (ids, i));

    for (const auto& side : sides)
        side.addCurveParameters (list);
}

void BindableButtonProcessor::prepare (ParameterState& parameterState)
{
    stateParameter = parameterState[ids.value];
    state = stateParameter.isOn();

    for (auto& side : sides)
        side.prepare (parameterState);
}

void BindableButtonProcessor::settle (const ModulationContext& context) noexcept
{
    for (auto& side : sides)
        side.reset();

    follow (context);
}

void BindableButtonProcessor::updateModulation (const ModulationContext& context) noexcept
{
    for (auto& side : sides)
        side.refreshCurve();

    follow (context);
}

void BindableButtonProcessor::follow (const ModulationContext& context) noexcept
{
    constexpr auto threshold = 0.5f;

    // Starting afresh from the switch lets the state fall back to off once no source holds it on.
    state = stateParameter.isOn();

    for (auto& side : sides)
    {
        // The index is read before the source is fetched, so a changed binding counts in the same
        // block.
        side.readSourceIndex();
        // A shaped source of exactly 0.5 switches on, 0.49 does not, and either side is enough.
        state |= side.getShapedSource (context) >= threshold;
    }
}
} // namespace Korvanth
