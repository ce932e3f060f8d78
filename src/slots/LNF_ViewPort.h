#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Korvanth
{
/** The scroll bar of a slot list: a pale groove with a red thumb of fixed length. */
struct LNF_ViewPort final : juce::LookAndFeel_V4
{
    void drawScrollbar (juce::Graphics& g, juce::ScrollBar& scrollBar, int x, int y, int width, int height,
                        bool isVertical, int thumbStart, int thumbSize, bool isMouseOver, bool isMouseDown) override;
};
} // namespace Korvanth
