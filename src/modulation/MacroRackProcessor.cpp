/*
 * Takes the macros through the steps of any modulatable control, then copies their values into the
 * context, where bindings find them as sources. updateModulation has to come before publish, so
 * that the published values reflect the block's own update.
 */
#include "modulation/MacroRackProcessor.h"

#include "core/MakeArray.h"

namespace Korvanth
{
// A MacroProcessor has no default constructor, so each is built from its index.
MacroRackProcessor::MacroRackProcessor()
    : macros (makeArray<InletDefinitions::macroCount> ([] (int macro)
                                                       { return MacroProcessor (BindableIds::macro (macro)); }))
{
}

void MacroRackProcessor::addParameters (ParameterList& list) const
{
    constexpr auto defaultValue = 0.5f;

    for (int i = 0; const auto& macro : macros)
    {
        // Nothing reads this one, but saved projects count on its place in the layout.
        const auto plainId = macroWord (i++);
        list.addFloat (plainId, plainId, InletDefinitions::unitRange, defaultValue);

        // Each macro's own parameters follow its plain one, and swapping the two calls would
        // change the layout.
        macro.addParameters (list, defaultValue);
    }
}

void MacroRackProcessor::prepare (ParameterState& state)
{
    // No smoothing steps are passed, so a macro reaches a new value at the next read.
    for (auto& macro : macros)
        macro.prepare (state);
}

void MacroRackProcessor::settle (const ModulationContext& context) noexcept
{
    for (auto& macro : macros)
        macro.settle (context);
}

void MacroRackProcessor::updateModulation (const ModulationContext& context) noexcept
{
    for (auto& macro : macros)
        macro.updateModulation (context);
}

void MacroRackProcessor::publish (ModulationContext& context) noexcept
{
    for (size_t i = 0; i < macros.size(); ++i)
        context.macroValue[i] = macros[i].getModulatedValue();
}
} // namespace Korvanth
