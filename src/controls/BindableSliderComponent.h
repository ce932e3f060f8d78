#pragma once

#include "controls/BindableControl.h"
#include "controls/ParameterLinks.h"
#include "controls/looks/RotaryLooks.h"

namespace Korvanth
{
/** A modulatable knob, with each binding's range drawn as a ring around it. */
class BindableSliderComponent final : public BindableControl
{
public:
    /** Decides the knob's look, and for a macro also its wider rings and its drag sensitivity. */
    enum class Style
    {
        slot,
        footer,
        macro
    };

    BindableSliderComponent (EditorContext& editorContext, const BindableIds& ids, Style style = Style::slot);
    ~BindableSliderComponent() override { knob.setLookAndFeel (nullptr); }

    /** Where a double-click, an Alt+click and clearBindings put the knob. At first the parameter's default. */
    void setDoubleClickValue (double value) { knob.setDoubleClickReturnValue (true, value); }

    /** Returns the knob to its double-click value and removes both bindings. Part of the open UserEdit, if any. */
    void clearBindings();

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Its onValueChange is the owner's, and is called whoever moves it. To move it, set the parameter. */
    juce::Slider knob { juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox };

private:
    SharedLook<LNF_BoundRotarySlider> rotaryLook;
    SharedLook<LNF_BoundRotaryFooterSlider> footerLook;
    SharedLook<LNF_BoundRotaryMacroSlider> macroLook;

    /** Left and right, as fractions of the knob's height. */
    std::array<float, 2> ringRadii { 0.4f, 0.5f };

    SliderLink link;
};
} // namespace Korvanth
