#pragma once

#include "modulation/BindableSliderProcessor.h"

namespace Korvanth
{
/** A macro is a modulatable control whose value is itself a source. */
using MacroProcessor = BindableSliderProcessor;

/** The five macros. */
class MacroRackProcessor
{
public:
    MacroRackProcessor();

    void addParameters (ParameterList& list) const;
    void prepare (ParameterState& state);
    void settle (const ModulationContext& context) noexcept;
    void updateModulation (const ModulationContext& context) noexcept;

    /** Hands this block's values to the bindings, which read them in the next. */
    void publish (ModulationContext& context) noexcept;

private:
    std::array<MacroProcessor, InletDefinitions::macroCount> macros;
};
} // namespace Korvanth
