/*
 * Builds one slider per macro and lays them side by side in columns of equal width.
 */
#include "graphs/MacroRackComponent.h"

#include "core/MakeArray.h"

namespace Korvanth
{
namespace
{
constexpr auto macroCount = InletDefinitions::macroCount;
} // namespace

MacroRackComponent::MacroRackComponent (EditorContext& context)
    : macros (makeArray<macroCount> ([&] (int macro) { return MacroSlider (context, macro); }))
{
    for (auto& macro : macros)
        addAndMakeVisible (macro);
}

void MacroRackComponent::resized()
{
    // Multiplying before dividing keeps rounding from adding up: five macros in 203 pixels start
    // at 0, 40, 81, 121 and 162.
    for (int i = 0; auto& macro : macros)
        macro.setBounds (i++ * getWidth() / macroCount, 0, getWidth() / macroCount, getHeight());
}
} // namespace Korvanth
