/*
 * Paints closed combo boxes in drawBox, which MenuLook::drawComboBox calls, and changes the menu's
 * background or rows for some of them. Shared helpers draw the shaded surface, the boxed text and
 * the icons. One look can serve many boxes, so what differs between them is read from the box
 * itself, and a replacement text is kept in the box's properties.
 */
#include "controls/looks/ComboBoxLooks.h"

#include "controls/Fonts.h"
#include "controls/SillyColors.h"

namespace Korvanth
{
namespace
{
constexpr auto displayTextProperty = "displayText";

// The gradient is measured from the top of the component, so the bounds should start there. Above
// 20% and below 90% of the height, the end colours carry on unchanged.
void fillCurvedSurface (juce::Graphics& g, juce::Rectangle<int> bounds)
{
    const auto height = static_cast<float> (bounds.getHeight());

    g.fillAll (juce::Colours::whitesmoke);
    g.setGradientFill (
        juce::ColourGradient::vertical (SillyColors::sheen, 0.2f * height, SillyColors::shade, 0.9f * height));
    g.fillRect (bounds);
}

// Each step draws a slanted line and its mirror image: in an area 140 wide, step 0 joins x = 0 and
// x = 10. Starting at -slant fills the left edge, where the clamped end makes the lines steeper.
// The last lines run past the right edge and are clipped.
void drawCrossHatch (juce::Graphics& g, juce::Rectangle<float> area)
{
    constexpr int steps = 70;
    constexpr int slant = 5;
    constexpr auto thickness = 0.5f;

    g.setColour (juce::Colour (0x999b9b9b));

    for (int step = -slant; step < steps; ++step)
    {
        const auto left = static_cast<float> (std::max (0, step)) / steps * area.getWidth();
        const auto right = static_cast<float> (step + slant) / steps * area.getWidth();
        g.drawLine (left, 0.0f, right, area.getHeight(), thickness);
        g.drawLine (right, 0.0f, left, area.getHeight(), thickness);
    }
}

void drawTextBox (juce::Graphics& g, juce::Rectangle<int> bounds, const juce::String& text, float fontScale,
                  bool isDown)
{
    fillCurvedSurface (g, bounds);
    g.setColour (juce::Colours::black);
    g.drawRect (bounds);

    // The veil goes on before the text, so the text stays unveiled. It is still drawn in black,
    // since fillAll with a colour leaves the current colour alone.
    if (isDown)
        g.fillAll (SillyColors::pressedVeil);

    g.setFont (Fonts::standard (std::floor (fontScale * static_cast<float> (bounds.getHeight()))));
    g.drawText (text.isEmpty() ? "*" : text, bounds, juce::Justification::centred);
}

void drawIconBox (juce::Graphics& g, const juce::ComboBox& box, const juce::Path& icon)
{
    g.setColour (SillyColors::iconFor (box.isMouseOver(), box.isMouseButtonDown()));
    g.fillPath (icon, icon.getTransformToScaleToFit (box.getLocalBounds().toFloat(), true));
}
} // namespace

void BoundHorizontal_Combobox_lnf::drawBox (juce::Graphics& g, juce::ComboBox&, bool isDown)
{
    if (isDown)
        g.fillAll (juce::Colour (0x33202020));
}

void Combobox_preset_menu_lnf::drawBox (juce::Graphics& g, juce::ComboBox& box, bool)
{
    const auto bounds = box.getLocalBounds();
    const auto margin = std::max (1, bounds.getHeight() / 10);

    fillCurvedSurface (g, bounds);
    drawPresetText (g, box.getText(), bounds.reduced (margin));
    drawCrossHatch (g, bounds.toFloat());

    g.setColour (juce::Colour (0xff121212));
    g.drawRect (bounds);
    g.setColour (juce::Colour (0xff404040));
    g.drawRect (bounds.reduced (margin), margin);
    // At a height of 30 the margin is 3: the dark ring covers pixels 3 to 5 from the left edge and
    // this one 1 to 3, so the order decides which of them shows on pixel 3.
    g.setColour (juce::Colour (0xffe4e4e4));
    g.drawRect (margin / 2, margin / 2, bounds.getWidth() - margin + 1, bounds.getHeight() - margin + 1, margin);
}

void Combobox_preset_menu_lnf::drawPresetText (juce::Graphics& g, const juce::String& name, juce::Rectangle<int> area)
{
    g.setFont (Fonts::standard (std::floor (0.825f * static_cast<float> (area.getHeight())), Fonts::Weight::bold));
    g.setColour (juce::Colour (0xf2000000));
    g.drawText ((name.isEmpty() ? juce::String ("Default") : name).toUpperCase(), area, juce::Justification::centred);
}

void Combobox_preset_menu_lnf::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.setColour (juce::Colours::whitesmoke);
    g.drawRect (0, 0, width, height, 2);
}

void Combobox_inlet_lnf::drawBox (juce::Graphics& g, juce::ComboBox& box, bool isDown)
{
    drawTextBox (g, box.getLocalBounds(), box.getText(), 0.7f, isDown);
}

void Combobox_inlet_selector_lnf::setDisplayText (juce::ComboBox& box, const juce::String& text)
{
    // The result is true only if the value is new or has changed, so setting the same text again
    // costs no repaint.
    if (box.getProperties().set (displayTextProperty, text))
        box.repaint();
}

void Combobox_inlet_selector_lnf::drawBox (juce::Graphics& g, juce::ComboBox& box, bool isDown)
{
    // A box that never had the property set gives an empty string here, and so shows its own text.
    const auto displayText = box.getProperties()[displayTextProperty].toString();
    drawTextBox (g, box.getLocalBounds(), displayText.isEmpty() ? box.getText() : displayText, 0.6f, isDown);
}

void Combobox_graph_preset_menu_lnf::drawBox (juce::Graphics& g, juce::ComboBox& box, bool)
{
    drawIconBox (g, box, icon);
}

void Combobox_graph_preset_menu_lnf::drawRow (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text,
                                              bool isTicked)
{
    // The font follows the row's height, not that of the box. The colour of text and dot was set
    // by drawPopupMenuItem.
    g.setFont (menuFont (fontScales.row, area.getHeight()));
    g.drawText (text, area.withX (area.getWidth() * 15 / 100), juce::Justification::centredLeft);

    if (isTicked)
        g.fillEllipse (3.0f, static_cast<float> (area.getCentreY()) - 1.5f, 4.0f, 4.0f);
}

void Combobox_graph_gridsize_lnf::drawBox (juce::Graphics& g, juce::ComboBox& box, bool)
{
    drawIconBox (g, box, icon);
}

void Combobox_graph_gridsize_lnf::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    const auto area = juce::Rectangle (width, height).toFloat();

    g.setColour (juce::Colours::whitesmoke);
    g.drawRoundedRectangle (area, area.getHeight() / 2.0f, 2.0f);
}
} // namespace Korvanth
