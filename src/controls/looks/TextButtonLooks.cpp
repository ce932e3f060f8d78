/*
 * Draws text buttons wholly in drawButtonText: surface, frame, veils and caption, or just an
 * arrow. The order of the layers matters, since a veil tints what is already there. A button's lit
 * or full state is kept in its own properties, where the static setters put it and the drawing
 * reads it back, so one look can serve many buttons.
 */
#include "controls/looks/TextButtonLooks.h"

#include "controls/Fonts.h"
#include "controls/looks/ButtonSurface.h"

namespace Korvanth
{
namespace
{
constexpr auto litProperty = "lit";
constexpr auto fullProperty = "full";

void drawFrame (juce::Graphics& g, const juce::Button& button)
{
    g.setColour (juce::Colours::black);
    g.drawRect (button.getLocalBounds());
}

// Without the ellipsis, a caption that is too long is cut off instead of ending in dots. A button
// 24 high gets a font of 14.
void drawCaption (juce::Graphics& g, const juce::Button& button, juce::Colour colour, bool useEllipsis = true)
{
    g.setColour (colour);
    g.setFont (Fonts::verdana (std::floor (0.6f * static_cast<float> (button.getHeight()))));
    g.drawText (button.getButtonText(), button.getLocalBounds(), juce::Justification::centred, useEllipsis);
}

void drawKey (juce::Graphics& g, const juce::Button& button, bool isOver, bool isDown)
{
    drawButtonSurface (g, button.getLocalBounds(), 0.5f);
    ButtonVeils().draw (g, isOver, isDown);
}

// The base spans the full width at baseY and the tip lies halfway along at tipY, so the arrow
// points down if tipY is the larger and up if it is the smaller.
void fillArrow (juce::Graphics& g, int width, int baseY, int tipY, juce::Colour colour)
{
    juce::Path arrow;
    arrow.addTriangle (juce::Point (0, baseY).toFloat(), juce::Point (width, baseY).toFloat(),
                       juce::Point (width / 2, tipY).toFloat());

    g.setColour (colour);
    g.fillPath (arrow);
}
} // namespace

void Textbutton_inlet_lnf::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isOver, bool isDown)
{
    drawKey (g, button, isOver, isDown);
    drawCaption (g, button, juce::Colours::black);
}

void Textbutton_inlet_selector_lnf::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isOver,
                                                    bool isDown)
{
    drawKey (g, button, isOver, isDown);
    drawCaption (g, button, juce::Colours::black, false);
}

void Textbutton_inlet_toggle_lnf::setLit (juce::Button& button, bool isLit)
{
    // Only a new or changed value asks for a repaint.
    if (button.getProperties().set (litProperty, isLit))
        button.repaint();
}

void Textbutton_inlet_toggle_lnf::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isOver, bool isDown)
{
    // Either the button's own toggle state or the property lights it. A property that was never
    // set counts as false.
    const auto isLit = button.getToggleState() || static_cast<bool> (button.getProperties()[litProperty]);

    if (isLit)
        g.fillAll (juce::Colour (0xff404040));

    drawFrame (g, button);

    // A lit button shows no reaction to the mouse; its caption turns pale to stand out from the
    // dark fill.
    if (! isLit)
        ButtonVeils().draw (g, isOver, isDown);

    drawCaption (g, button, isLit ? juce::Colours::whitesmoke : juce::Colours::black);
}

void Textbutton_add_lnf::setFull (juce::Button& button, bool isFull)
{
    if (button.getProperties().set (fullProperty, isFull))
        button.repaint();
}

void Textbutton_add_lnf::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isOver, bool isDown)
{
    const auto height = static_cast<float> (button.getHeight());
    const juce::Colour halfBlack (0x80000000);

    g.fillAll (juce::Colours::whitesmoke);
    // The shading takes up only the top tenth, 3 pixels at a height of 30; below it the second
    // colour carries on.
    g.setGradientFill (
        juce::ColourGradient::vertical (juce::Colour (0x80696969), 0.0f, juce::Colour (0xbff5f5f5), 0.1f * height));
    g.fillAll();
    g.fillAll (halfBlack);
    drawFrame (g, button);
    ButtonVeils { juce::Colour (0x09f5f5f5), juce::Colour (0x06f5f5f5) }.draw (g, isOver, isDown);

    g.setColour (halfBlack);
    g.setFont (Fonts::verdana (std::floor (0.8f * height), Fonts::Weight::bold));
    g.drawText (button.getButtonText(), button.getLocalBounds(), juce::Justification::centred);

    // Comes last, so that it fades the frame and the caption as well. It changes only the looks:
    // the button still takes clicks.
    if (static_cast<bool> (button.getProperties()[fullProperty]))
        g.fillAll (juce::Colour (0x80f5f5f5));
}

void Textbutton_left_lnf::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isOver, bool isDown)
{
    // The base is at the top, so this arrow points down.
    fillArrow (g, button.getWidth(), 0, button.getHeight(), SillyColors::iconFor (isOver, isDown));
}

void Textbutton_right_lnf::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isOver, bool isDown)
{
    // The base is at the bottom, so this arrow points up.
    fillArrow (g, button.getWidth(), button.getHeight(), 0, SillyColors::iconFor (isOver, isDown));
}
} // namespace Korvanth
