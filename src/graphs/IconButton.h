#pragma once

#include "controls/SillyColors.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Korvanth
{
/** A button of a curve's footer: an icon without a background, and another while it is on. */
class IconButton final : public juce::Button
{
public:
    struct Face
    {
        juce::Path icon;
        juce::Colour normal = SillyColors::icon;
        juce::Colour down = SillyColors::iconDown;
    };

    IconButton (const juce::String& name, const Face& face) : IconButton (name, face, {}) {}
    IconButton (const juce::String& name, Face faceWhenOff, Face faceWhenOn);

private:
    void paintButton (juce::Graphics& g, bool isPointedAt, bool isPressed) override;

    const Face off, on;
};
} // namespace Korvanth
