#pragma once

#include <juce_graphics/juce_graphics.h>

/*  The editor's typefaces. Where one is not installed, a face of like proportions stands in. Any height is safe,
    even the zero that a tiny window gives.
*/
namespace Korvanth::Fonts
{
enum class Weight
{
    plain,
    bold
};

/** For labels and captions. */
juce::Font arial (float height, Weight weight = Weight::plain);

/** For the text of controls and menus. */
juce::Font verdana (float height, Weight weight = Weight::plain);

/** JUCE's default typeface. */
juce::Font standard (float height, Weight weight = Weight::plain);
} // namespace Korvanth::Fonts
