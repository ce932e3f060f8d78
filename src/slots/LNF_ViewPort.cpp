/*
 * Paints a scroll bar in layers, with a thumb that follows thumbStart but is 30 pixels long
 * whatever size JUCE works out.
 */
#include "slots/LNF_ViewPort.h"

namespace Korvanth
{
void LNF_ViewPort::drawScrollbar (juce::Graphics& g, juce::ScrollBar& scrollBar, int x, int y, int width, int height,
                                  bool, int thumbStart, int, bool, bool)
{
    constexpr auto thumbLength = 30;
    const juce::Rectangle groove (x, y, width, height);

    g.setColour (juce::Colour (0xff808080));
    g.fillRect (groove);
    // The sheen rises from nearly clear to nearly opaque white at 85% of the width and stays level
    // beyond.
    g.setGradientFill (juce::ColourGradient::horizontal (juce::Colour (0x06555555), 0.0f, juce::Colour (0xf2ffffff),
                                                         0.85f * static_cast<float> (width)));
    g.fillRect (groove);

    g.setColour (juce::Colour (0xff9f0000));
    g.fillRect (x, scrollBar.getY() + y + thumbStart, width + 1, thumbLength);

    // Drawn last, or the thumb would cover its edge.
    g.setColour (juce::Colour (0xff404040));
    g.drawRect (groove);
}
} // namespace Korvanth
