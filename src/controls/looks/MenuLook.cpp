/*
 * Routes JUCE's combo box and popup menu calls to drawBox and drawRow, which the derived looks
 * fill in or replace. Opening a menu first records the bounds of its box in openBox. The menu's
 * font, section headers and default rows are then measured from that record, so it has to be set
 * before any of them is drawn.
 */
#include "controls/looks/MenuLook.h"

#include "controls/Fonts.h"
#include "controls/SillyColors.h"

namespace Korvanth
{
namespace
{
const juce::Colour textColour { 0xff262626 };
} // namespace

void MenuLook::drawComboBox (juce::Graphics& g, int, int, bool isDown, int, int, int, int, juce::ComboBox& box)
{
    drawBox (g, box, isDown);
}

void MenuLook::positionComboBoxText (juce::ComboBox&, juce::Label& label)
{
    // With empty bounds the label shows nothing, so a box's text appears only if drawBox draws it.
    label.setBounds ({});
}

juce::PopupMenu::Options MenuLook::getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label)
{
    openBox = box.getLocalBounds();
    return LookAndFeel_V4::getOptionsForComboBoxPopupMenu (box, label);
}

juce::Font MenuLook::getPopupMenuFont()
{
    return menuFont (fontScales.row, openBox.getHeight());
}

void MenuLook::drawPopupMenuBackground (juce::Graphics& g, int, int)
{
    g.fillAll (juce::Colours::whitesmoke);
}

void MenuLook::drawPopupMenuSectionHeader (juce::Graphics& g, const juce::Rectangle<int>&, const juce::String& name)
{
    g.setFont (menuFont (fontScales.header, openBox.getHeight()));
    g.setColour (textColour);
    g.drawText (name, openBox, juce::Justification::centred);
}

void MenuLook::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool, bool, bool isHighlighted,
                                  bool isTicked, bool, const juce::String& text, const juce::String&,
                                  const juce::Drawable*, const juce::Colour*)
{
    // Set before drawRow, whose overrides rely on it. The highlight comes after the row and tints
    // its text too.
    g.setColour (textColour);
    drawRow (g, area, text, isTicked);

    if (isHighlighted)
    {
        g.setColour (SillyColors::accent.withAlpha (0.1f));
        g.fillRect (area);
    }
}

void MenuLook::drawRow (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text, bool)
{
    g.setFont (getPopupMenuFont());
    g.drawText (text, area.withX (openBox.getWidth() / 10), juce::Justification::centredLeft);
}

juce::Font MenuLook::menuFont (float scale, int height)
{
    // Rounds down: a scale of 0.7 and a height of 25 give 17, not 17.5.
    return Fonts::verdana (std::floor (scale * static_cast<float> (height)));
}
} // namespace Korvanth
