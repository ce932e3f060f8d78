#pragma once

#include "controls/SillyColors.h"

namespace Korvanth
{
/** A pale key in a black frame, lit from a point near its top edge, at a fraction of its width. */
inline void drawButtonSurface (juce::Graphics& g, juce::Rectangle<int> bounds, float lightX)
{
    const auto area = bounds.toFloat();

    g.fillAll (juce::Colours::whitesmoke);
    g.setGradientFill ({ SillyColors::sheen, area.getRelativePoint (lightX, 0.1f), SillyColors::shade,
                         area.getRelativePoint (lightX, 0.9f), true });
    g.fillRect (bounds);
    g.setColour (juce::Colours::black);
    g.drawRect (bounds);
}

/** What darkens or lightens a button under the mouse. A pressed button wears both. */
struct ButtonVeils
{
    void draw (juce::Graphics& g, bool isOver, bool isDown) const
    {
        if (isOver)
            g.fillAll (over);

        if (isDown)
            g.fillAll (down);
    }

    juce::Colour over = SillyColors::hoverVeil;
    juce::Colour down = SillyColors::pressedVeil;
};
} // namespace Korvanth
