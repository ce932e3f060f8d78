/*
 * Paints the ground behind the macro rack in three translucent layers, so whatever lies behind the
 * band still shows through faintly.
 */
#include "editor/MacroContainer.h"

#include "controls/SillyColors.h"

namespace Korvanth
{
void MacroContainer::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0x33696969));
    g.setGradientFill (
        juce::ColourGradient::vertical (juce::Colour (0xbff5f5f5), juce::Colour (0x80696969), getLocalBounds()));
    g.fillAll();
    g.fillAll (SillyColors::accent.withAlpha (0.5f));
}
} // namespace Korvanth
