#pragma once

#include "modulation/BindingProcessor.h"

namespace Korvanth
{
/** The audio side of a modulatable switch: on while it is switched on, or while a bound source reaches one half. */
class BindableButtonProcessor
{
public:
    explicit BindableButtonProcessor (BindableIds controlIds);

    void addParameters (ParameterList& list) const;
    void prepare (ParameterState& parameterState);

    /** Takes up the switch and its bindings at once. */
    void settle (const ModulationContext& context) noexcept;

    /** Call once a block, before reading the state. */
    void updateModulation (const ModulationContext& context) noexcept;

    bool isOn() const noexcept { return state; }
    int indexLeft() const noexcept { return sides[BindableIds::left].getSourceIndex(); }

private:
    void follow (const ModulationContext& context) noexcept;

    BindableIds ids;
    ParameterRef stateParameter;
    bool state = false;
    std::array<BindingProcessor, 2> sides;
};
} // namespace Korvanth
