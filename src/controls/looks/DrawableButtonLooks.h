#pragma once

#include "controls/looks/SharedLook.h"

namespace Korvanth
{
/** A look whose drawDrawableButton also serves the styles for which JUCE would draw a text button's background. */
struct DrawableButtonLook : juce::LookAndFeel_V4
{
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool isOver,
                               bool isDown) override;
};

/** The keys that step through the presets. */
struct Textbutton_preset_left_lnf final : DrawableButtonLook
{
    void drawDrawableButton (juce::Graphics& g, juce::DrawableButton& button, bool isOver, bool isDown) override;
};

/** The next-preset button's look, drawn as the previous one's. */
using Textbutton_preset_right_lnf = Textbutton_preset_left_lnf;

/** No background, only a dark outline round the icon. */
struct Textbutton_save_lnf final : DrawableButtonLook
{
    void drawDrawableButton (juce::Graphics& g, juce::DrawableButton& button, bool, bool) override;
};
} // namespace Korvanth
