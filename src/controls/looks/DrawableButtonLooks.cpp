/*
 * Draws drawable buttons through drawDrawableButton alone, to which the base look also passes on
 * the calls for a button's background.
 */
#include "controls/looks/DrawableButtonLooks.h"

#include "controls/looks/ButtonSurface.h"

namespace Korvanth
{
void DrawableButtonLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                               bool isOver, bool isDown)
{
    // Any other kind of button gets no background.
    if (auto* drawableButton = dynamic_cast<juce::DrawableButton*> (&button))
        drawDrawableButton (g, *drawableButton, isOver, isDown);
}

void Textbutton_preset_left_lnf::drawDrawableButton (juce::Graphics& g, juce::DrawableButton& button, bool isOver,
                                                     bool isDown)
{
    drawButtonSurface (g, button.getLocalBounds(), 0.25f);
    ButtonVeils { juce::Colour (0x0d000000), juce::Colour (0x1a000000) }.draw (g, isOver, isDown);
}

void Textbutton_save_lnf::drawDrawableButton (juce::Graphics& g, juce::DrawableButton& button, bool, bool)
{
    // Only the image that is showing has been fitted to the button's present size.
    if (const auto* image = button.getCurrentImage())
    {
        g.setColour (SillyColors::icon);
        // The image is a child of the button and so paints after it: the icon lies over the inner
        // half of this stroke.
        g.strokePath (image->getOutlineAsPath(), juce::PathStrokeType (1.0f));
    }
}
} // namespace Korvanth
