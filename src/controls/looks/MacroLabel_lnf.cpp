/*
 * Draws a label as centred text on a darkened accent gradient, or as a plain dark ground while its
 * text is being edited.
 */
#include "controls/looks/MacroLabel_lnf.h"

#include "controls/Fonts.h"
#include "controls/SillyColors.h"

namespace Korvanth
{
void MacroLabel_lnf::drawLabel (juce::Graphics& g, juce::Label& label)
{
    if (auto* editor = label.getCurrentTextEditor())
    {
        // The editor is a child that paints its own text, so only the ground is drawn here.
        editor->setJustification (juce::Justification::centred);
        g.fillAll (juce::Colour (0xff202020));
        return;
    }

    const auto area = label.getLocalBounds().toFloat();

    g.setGradientFill (juce::ColourGradient::horizontal (SillyColors::accent.withAlpha (0.7f), 0.35f * area.getWidth(),
                                                         SillyColors::accent.withAlpha (0.5f), 0.9f * area.getWidth()));
    g.fillAll();
    g.fillAll (juce::Colour (0xa6000000));

    g.setColour (juce::Colour (0xbff5f5f5));
    g.setFont (Fonts::arial (0.9f * area.getHeight()));
    g.drawText (label.getText(), area, juce::Justification::centred);
}

juce::Font MacroLabel_lnf::getLabelFont (juce::Label& label)
{
    // Meant for the label's text editor: drawLabel picks its own font, at 0.9 of the height.
    return Fonts::arial (static_cast<float> (label.getHeight()));
}
} // namespace Korvanth
