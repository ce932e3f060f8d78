/*
 * Arranges the logo, the preset controls, the master volume and the limiter lamp by proportion,
 * over a darkened accent gradient that ends in a two-tone edge.
 */
#include "editor/HeaderContainer.h"

#include "controls/SillyColors.h"

namespace Korvanth
{
HeaderContainer::HeaderContainer (EditorContext& context, Service::PresetManager& presetManager)
    : logo (context),
      presets (context, presetManager),
      masterVolume (context),
      limiterLamp (context)
{
    addAndMakeVisible (logo);
    addAndMakeVisible (presets);
    addAndMakeVisible (masterVolume);
    addAndMakeVisible (limiterLamp);
    setBufferedToImage (true);
}

void HeaderContainer::paint (juce::Graphics& g)
{
    const auto width = static_cast<float> (getWidth());

    g.fillAll (juce::Colours::whitesmoke);
    g.setGradientFill (juce::ColourGradient::horizontal (SillyColors::accent.withAlpha (0.7f), 0.35f * width,
                                                         SillyColors::accent.withAlpha (0.3f), 0.9f * width));
    g.fillAll();
    g.fillAll (juce::Colour (0xa6000000));

    // The line is centred on its y. At a height of 200, the first call covers 179 to 193 and the
    // second 187 to 199.
    const auto drawEdge = [&] (juce::Colour colour, int rise, int extraThickness)
    {
        const auto y = static_cast<float> (getHeight() - rise);
        g.setColour (colour);
        g.drawLine (0.0f, y, width, y, static_cast<float> (rise + extraThickness));
    };

    drawEdge (juce::Colour (0xff303030), proportionOfHeight (0.07f), 0);
    // Drawn second, so that the darker line covers the part where the two overlap.
    drawEdge (juce::Colour (0xff101010), proportionOfHeight (0.035f), 5);
}

void HeaderContainer::resized()
{
    logo.setBoundsRelative (0.0f, 0.0f, 0.35f, 1.0f);
    // Overlaps the logo from 0.3 to 0.35 of the width; the presets were added later, so they lie
    // in front there.
    presets.setBoundsRelative (0.3f, 0.15f, 0.4f, 0.6f);
    masterVolume.setBoundsRelative (0.9f, 0.065f, 0.1f, 0.4f);
    limiterLamp.setBoundsRelative (0.88f, 0.065f, 0.02f, 0.4f);
}
} // namespace Korvanth
