#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/*  The icons of the preset bars and the combo boxes, each drawn in a box of 1200 by 1200 units. */
namespace Korvanth::Icons
{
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
