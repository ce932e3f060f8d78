#pragma once

#include "controls/BindableSliderComponent.h"
#include "controls/Envelop.h"
#include "controls/looks/MacroLabel_lnf.h"

namespace Korvanth
{
/** One macro: its knob, its drag handle and the name that the user gives it, which is kept in the state. */
class MacroSlider final : public juce::Component, private HelpMessage
{
public:
    /** The macros count from 0. */
    MacroSlider (EditorContext& context, int macro);

    void resized() override;

private:
    void showStoredLabel() { label.setText (readLabelText(), juce::dontSendNotification); }
    juce::String readLabelText() const;
    void storeLabelText (const juce::String& text);
    void postValueHelp();

    ParameterState& state;
    const juce::String title;
    const juce::String labelKey;

    SharedLook<MacroLabel_lnf> labelLook;
    juce::Label label;
    BindableSliderComponent control;
    Envelop handle;
    RestoreWatcher restoreWatcher;
};
} // namespace Korvanth
