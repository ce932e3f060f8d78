/*
 * Paints the window's foot, a grey strip with a two-tone top edge, and lays the help line over its
 * whole area.
 */
#include "editor/FooterContainerComponent.h"

#include "controls/Fonts.h"

namespace Korvanth
{
FooterContainerComponent::FooterContainerComponent (EditorContext& context) : help (context)
{
    addAndMakeVisible (help);
    setBufferedToImage (true);
}

void FooterContainerComponent::paint (juce::Graphics& g)
{
    const auto width = static_cast<float> (getWidth());
    // Never less than one pixel, so that a low footer keeps its edge: at a height of 8, a
    // twentieth rounds to 0.
    const auto thickness = static_cast<float> (std::max (1, proportionOfHeight (0.05f)));

    g.fillAll (juce::Colours::whitesmoke);
    g.fillAll (juce::Colour (0x26696969));

    g.setColour (juce::Colour (0xff121212));
    g.drawLine (0.0f, 0.0f, width, 0.0f, thickness);
    g.setColour (juce::Colour (0xff404040));
    // A line is centred on its y, so the dark one shows only its lower half, and this one begins
    // where that ends.
    g.drawLine (0.0f, thickness, width, thickness, thickness);

    g.setColour (juce::Colours::black);
    g.setFont (Fonts::arial (static_cast<float> (proportionOfHeight (0.4f))));
    g.drawText ("Ruvel, LLC", proportionOfWidth (0.92f), 0, proportionOfWidth (0.06f), proportionOfHeight (0.95f),
                juce::Justification::bottomLeft);
}
} // namespace Korvanth
