#pragma once

#include "controls/BindableControl.h"
#include "controls/ParameterLinks.h"
#include "controls/looks/HorizontalLooks.h"

namespace Korvanth
{
/** A modulatable linear slider, with each binding's range drawn as a bar above it.

    Given the IDs of an LFO's rate, it is in rate mode: it takes the rate look, shows the rate in the help line and
    offers the playback modes.
*/
class BindableHorizontalSliderComponent final : public BindableControl
{
public:
    BindableHorizontalSliderComponent (EditorContext& editorContext, const BindableIds& ids);
    ~BindableHorizontalSliderComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;

private:
    struct RateMode;

    /** A slider that can leave the right mouse button to its owner, so that asking for a menu does not move it. */
    struct Fader final : juce::Slider
    {
        Fader() : Slider (LinearHorizontal, NoTextBox) {}

        void mouseDown (const juce::MouseEvent& event) override;
        void mouseDrag (const juce::MouseEvent& event) override;
        void mouseUp (const juce::MouseEvent& event) override;

        bool takesRightButton = true;
        bool isHeld = false;
    };

    void postValueHelp();
    juce::String formatRateText() const;

    SharedLook<LNF_BoundHorizontalMixerSlider> mixerLook;
    SharedLook<LNF_BoundHorizontalRateSlider> rateLook;
    std::unique_ptr<RateMode> rateMode;
    Fader slider;
    SliderLink link;
};
} // namespace Korvanth
