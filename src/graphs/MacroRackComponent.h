#pragma once

#include "graphs/MacroSlider.h"

namespace Korvanth
{
/** The row of the five macros. */
class MacroRackComponent final : public juce::Component
{
public:
    explicit MacroRackComponent (EditorContext& context);

    void resized() override;

private:
    std::array<MacroSlider, InletDefinitions::macroCount> macros;
};
} // namespace Korvanth
