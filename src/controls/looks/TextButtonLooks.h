#pragma once

#include "controls/looks/SharedLook.h"

namespace Korvanth
{
/** A look that draws the whole of a text button in drawButtonText. */
struct TextButtonLook : juce::LookAndFeel_V4
{
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) override {}
};

/** The buttons that step through an effect page's variants. */
struct Textbutton_inlet_lnf final : TextButtonLook
{
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isOver, bool isDown) override;
};

/** The buttons that collapse and remove a slot. */
struct Textbutton_inlet_selector_lnf final : TextButtonLook
{
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isOver, bool isDown) override;
};

/** The toggle of a bindable button. */
struct Textbutton_inlet_toggle_lnf final : TextButtonLook
{
    /** Has a button drawn as if it were on, whatever its toggle state. Repaints on a change. */
    static void setLit (juce::Button& button, bool isLit);

    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isOver, bool isDown) override;
};

/** The button that adds a slot to a chain. */
struct Textbutton_add_lnf final : TextButtonLook
{
    /** Has a button drawn faded, as when its chain is full. Repaints on a change. */
    static void setFull (juce::Button& button, bool isFull);

    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isOver, bool isDown) override;
};

/** The step to the previous curve preset: a triangle that points down. */
struct Textbutton_left_lnf final : TextButtonLook
{
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isOver, bool isDown) override;
};

/** The step to the next curve preset: a triangle that points up. */
struct Textbutton_right_lnf final : TextButtonLook
{
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isOver, bool isDown) override;
};
} // namespace Korvanth
