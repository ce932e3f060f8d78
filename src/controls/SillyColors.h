#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Korvanth
{
/** The editor's palette. */
struct SillyColors
{
    /** Laid over the panels' backgrounds, at an alpha of their own. */
    static inline const juce::Colour accent { 0xff6480a4 };

    /** The tint of a slot list's footer. */
    static inline const juce::Colour footerTint { 0xffd40000 };

    /** What marks a binding, whichever LFO or macro it is to. */
    static inline const juce::Colour source { 0xff000000 };

    static inline const juce::Colour icon { 0xff202020 };
    static inline const juce::Colour iconOver { 0xff606060 };
    static inline const juce::Colour iconDown { 0xff404040 };
    static inline const juce::Colour iconGrey { 0xff808080 };

    static juce::Colour iconFor (bool isOver, bool isDown) { return isDown ? iconDown : (isOver ? iconOver : icon); }

    /** The two ends of the gradient that makes a pale surface look curved. */
    static inline const juce::Colour sheen { 0x40f5f5f5 };
    static inline const juce::Colour shade { 0x40555555 };

    static inline const juce::Colour hoverVeil { 0x1a696969 };
    static inline const juce::Colour pressedVeil { 0x33696969 };
};
} // namespace Korvanth
