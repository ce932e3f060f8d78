/*
 * Declares a label look without borders, which draws a label differently while its text is being
 * edited.
 */
#pragma once

#include "controls/looks/SharedLook.h"

namespace Korvanth
{
/** A macro's name plate. */
struct MacroLabel_lnf final : juce::LookAndFeel_V4
{
    void drawLabel (juce::Graphics& g, juce::Label& label) override;
    juce::Font getLabelFont (juce::Label& label) override;
    juce::BorderSize<int> getLabelBorderSize (juce::Label&) override { return {}; }
};
} // namespace Korvanth
