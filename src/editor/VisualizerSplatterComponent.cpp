/*
 * Paints a still picture from back to front: translucent background layers, the funnel, then the
 * title. All sizes are fractions of the component's bounds, and nothing is kept between calls.
 */
#include "editor/VisualizerSplatterComponent.h"

#include "controls/Fonts.h"
#include "controls/SillyColors.h"

namespace Korvanth
{
void VisualizerSplatterComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0x33696969));
    // Fills with the gradient just set, which blends over the grey because both are translucent.
    g.setGradientFill (
        juce::ColourGradient::vertical (juce::Colour (0xf2f5f5f5), juce::Colour (0x20696969), getLocalBounds()));
    g.fillAll();
    g.fillAll (SillyColors::accent.withAlpha (0.5f));

    paintFunnel (g);

    g.setColour (juce::Colours::black);
    g.setFont (Fonts::arial (std::floor (0.195f * static_cast<float> (getHeight()))));
    g.drawText ("MIXER", getLocalBounds().withHeight (getHeight() * 3 / 10), juce::Justification::centred);
}

void VisualizerSplatterComponent::paintFunnel (juce::Graphics& g) const
{
    // The middle half of the width: 400 pixels across put the funnel between x = 100 and x = 300.
    const auto box = juce::Rectangle (proportionOfWidth (0.25f), 0, proportionOfWidth (0.5f), getHeight()).toFloat();
    const auto at = [&] (float x, float y) { return box.getRelativePoint (x, y); };

    // Down the right side, then up the left.
    const std::array<juce::Line<float>, 4> sides { { { at (0.8f, 0.0f), at (1.0f, 0.8f) },
                                                     { at (1.0f, 0.8f), at (1.0f, 1.0f) },
                                                     { at (0.0f, 1.0f), at (0.0f, 0.8f) },
                                                     { at (0.0f, 0.8f), at (0.2f, 0.0f) } } };
    juce::Path funnel;
    funnel.startNewSubPath (sides.back().getEnd());

    for (const auto& side : sides)
    {
        // Adds the edges that the list leaves out: the top before the first side, and the bottom
        // between the second and third. Elsewhere the two points coincide.
        funnel.lineTo (side.getStart());
        funnel.lineTo (side.getEnd());
    }

    funnel.closeSubPath();

    g.setColour (juce::Colours::whitesmoke);
    g.fillPath (funnel);
    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0x06555555), juce::Colour (0xf2ffffff), box));
    g.fillPath (funnel);
    g.setColour (juce::Colour (0x80f0f200));
    g.fillPath (funnel);

    // At least one pixel, so that the outline survives at small sizes; a height of 240 gives 3.
    const auto thickness = static_cast<float> (std::max (1, proportionOfHeight (0.0125f)));

    for (const auto& side : sides)
    {
        auto highlight = side;
        highlight.applyTransform (juce::AffineTransform::translation (0.0f, -thickness));

        g.setColour (juce::Colour (0x20fcfcfc));
        g.drawLine (highlight, thickness);
        g.setColour (juce::Colour (0xff404040));
        // Drawn after the highlight, so the dark line stays whole where they overlap. The top and
        // bottom edges get neither.
        g.drawLine (side, thickness);
    }
}
} // namespace Korvanth
