#pragma once

#include "controls/ParameterWatcher.h"

/*  Links tie JUCE's controls to parameters. Unlike JUCE's attachments they do nothing on the audio thread, never write
    while following, and make each of the user's edits one step of undo. To set a linked control from code, set its
    parameter. Declare a link after its control.
*/
namespace Korvanth
{
/** Gives a slider its parameter's range, value and default. Its onValueChange is called whoever moves it. */
class SliderLink final : private juce::Slider::Listener
{
public:
    SliderLink (EditorContext& context, juce::Slider& sliderToLink, juce::StringRef parameterId);
    ~SliderLink() override;

    const ParameterRef parameter;

private:
    void follow();
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    ParameterState& state;
    juce::Slider& slider;
    std::optional<UserEdit> drag;
    bool isFollowing = false;
    ParameterWatcher watcher;
};

/** Ties a combo box to a choice. Item IDs count from 1, and the items must be there before the first refresh. */
class ComboBoxLink final
{
public:
    ComboBoxLink (EditorContext& context, juce::ComboBox& boxToLink, juce::StringRef parameterId);

    /** Shows the parameter's value, and calls onShow. */
    void refresh();

    /** Does what picking an item does. */
    void choose (int index);

    const ParameterRef parameter;

    /** Called when the user has picked another item. What it writes is part of the same edit. */
    std::function<void()> onUserChoice;

    /** Called after every change, whoever made it. */
    std::function<void()> onShow;

private:
    ParameterState& state;
    juce::ComboBox& box;
    ParameterWatcher watcher;
};

/** Makes a button toggle a switch and show its state. It takes the button's onClick. */
class ButtonLink final
{
public:
    ButtonLink (EditorContext& context, juce::Button& buttonToLink, juce::StringRef parameterId);

    const ParameterRef parameter;

    /** Called after every change, whoever made it. */
    std::function<void()> onShow;

private:
    void follow();

    juce::Button& button;
    ParameterWatcher watcher;
};
} // namespace Korvanth
