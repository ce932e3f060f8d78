/*
 * Joins a slider, its look and its parameter link, and feeds the help line.
 */
#pragma once

#include "controls/HelpMessage.h"
#include "controls/ParameterLinks.h"
#include "controls/looks/HorizontalLooks.h"

namespace Korvanth
{
/** The header's slider for the master volume. */
class MasterVolumeContainer final : public juce::Component, private HelpMessage
{
public:
    explicit MasterVolumeContainer (EditorContext& context);

    void resized() override;
    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent&) override { clearHelpLine(); }

private:
    // Members are destroyed in reverse order, so the link goes before its slider, and the slider
    // before the look it draws with.
    SharedLook<LNF_BoundHorizontalSlider> look;
    juce::Slider slider { juce::Slider::LinearHorizontal, juce::Slider::NoTextBox };
    SliderLink link;
};
} // namespace Korvanth
