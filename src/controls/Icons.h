#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/*  The icons of the preset bars and the combo boxes, each drawn in a square box. */
namespace Korvanth::Icons
{
inline constexpr float boxSide = 1200.0f;

juce::Path floppy();
juce::Path chevronUp();
juce::Path chevronDown();
juce::Path folder();
juce::Path magnifier();

struct StateColours
{
    juce::Colour normal, over, down;
};

/** Makes an icon a button's image. An outline, in the icon's units, makes it bolder. */
void setButtonIcon (juce::DrawableButton& button, const juce::Path& icon, const StateColours& colours,
                    float outline = 0.0f);
} // namespace Korvanth::Icons
