/*
 * Paints the ground behind one chain's slot list: opaque white, then a grey that strengthens to
 * the right, then a faint accent tint.
 */
#include "editor/ChainColumn.h"

#include "controls/SillyColors.h"

namespace Korvanth
{
void ChainColumn::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
    g.setGradientFill (
        juce::ColourGradient::horizontal (juce::Colour (0x01555555), juce::Colour (0xbff5f5f5), getLocalBounds()));
    g.fillAll();
    g.fillAll (SillyColors::accent.withAlpha (0.2f));
}
} // namespace Korvanth
