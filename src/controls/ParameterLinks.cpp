/*
 * Carries values both ways between a control and its parameter. A user's edit writes the parameter
 * and then calls the watcher's check, so the link's callback runs at once; a change from elsewhere
 * reaches the same callback at a tick of the clock. Showing a value must not write it back: the
 * slider uses a flag for that, the others send no notification.
 */
#include "controls/ParameterLinks.h"

namespace Korvanth
{
SliderLink::SliderLink (EditorContext& context, juce::Slider& sliderToLink, juce::StringRef parameterId)
    : parameter (context.state[parameterId]),
      state (context.state),
      slider (sliderToLink),
      watcher (context, { parameter }, [this] { follow(); })
{
    const auto& range = parameter.getRange();
    slider.setRange (range.start, range.end, range.interval);
    slider.setDoubleClickReturnValue (true, parameter.getDefault());
    slider.setValue (parameter.get(), juce::dontSendNotification);
    // Added last, so that setting the range and the first value writes nothing to the parameter.
    slider.addListener (this);
}

SliderLink::~SliderLink()
{
    slider.removeListener (this);
}

void SliderLink::follow()
{
    if (static_cast<float> (slider.getValue()) == parameter.get())
        return;

    const juce::ScopedValueSetter following (isFollowing, true);
    // Sent synchronously, so that sliderValueChanged runs while the flag is still up.
    slider.setValue (parameter.get(), juce::sendNotificationSync);
}

void SliderLink::sliderValueChanged (juce::Slider*)
{
    if (isFollowing)
        return;

    parameter.set (static_cast<float> (slider.getValue()));
    watcher.check();
}

void SliderLink::sliderDragStarted (juce::Slider*)
{
    // The edit stays open until sliderDragEnded resets it; a repeated start keeps the first one.
    if (! drag.has_value())
        drag.emplace (state);
}

void SliderLink::sliderDragEnded (juce::Slider*)
{
    drag.reset();
}

ComboBoxLink::ComboBoxLink (EditorContext& context, juce::ComboBox& boxToLink, juce::StringRef parameterId)
    : parameter (context.state[parameterId]),
      state (context.state),
      box (boxToLink),
      watcher (context, { parameter }, [this] { refresh(); })
{
    box.onChange = [this]
    {
        // ID 0 means that nothing is selected; ID 3 chooses index 2.
        if (box.getSelectedId() > 0)
            choose (box.getSelectedId() - 1);
    };
}

void ComboBoxLink::refresh()
{
    box.setSelectedId (parameter.getInt() + 1, juce::dontSendNotification);
    juce::NullCheckedInvocation::invoke (onShow);
}

void ComboBoxLink::choose (int index)
{
    if (index != parameter.getInt())
    {
        // Ends with this block, before the check below leads to onShow.
        const UserEdit edit (state);
        parameter.setInt (index);
        juce::NullCheckedInvocation::invoke (onUserChoice);
    }

    watcher.check();
}

ButtonLink::ButtonLink (EditorContext& context, juce::Button& buttonToLink, juce::StringRef parameterId)
    : parameter (context.state[parameterId]),
      button (buttonToLink),
      watcher (context, { parameter }, [this] { follow(); })
{
    button.setToggleState (parameter.isOn(), juce::dontSendNotification);
    button.onClick = [this]
    {
        // The button must not toggle itself on a click: its state would already be the new one,
        // and the parameter would get its old value again.
        parameter.setOn (! button.getToggleState());
        watcher.check();
    };
}

void ButtonLink::follow()
{
    button.setToggleState (parameter.isOn(), juce::dontSendNotification);
    juce::NullCheckedInvocation::invoke (onShow);
}
} // namespace Korvanth
