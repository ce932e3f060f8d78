#pragma once

#include <juce_graphics/juce_graphics.h>

/*  What the knobs and the horizontal sliders have in common. */
namespace Korvanth::SliderParts
{
inline const juce::Colour pointerColour { 0xc4e1e1e1 };

/** The blur, in pixels, of the shadow under a knob or thumb of this width. */
inline int shadowRadius (float width)
{
    return static_cast<int> (std::trunc (width) * 0.0375f + 1.0f);
}
} // namespace Korvanth::SliderParts
