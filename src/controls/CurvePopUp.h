#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Korvanth
{
/** The call-out box around a binding's curve editor. Unlike one that JUCE launches, it goes when its owner does. */
class CurvePopUp final : private juce::Timer
{
public:
    enum class Place
    {
        ownWindow,
        insideEditor
    };

    CurvePopUp (juce::Component& ownerControl, Place placeToOpen) : owner (ownerControl), place (placeToOpen) {}

    void open (std::unique_ptr<juce::Component> newContent);
    void close();

private:
    void timerCallback() override;

    juce::Component& owner;
    const Place place;
    std::unique_ptr<juce::Component> content;
    std::unique_ptr<juce::CallOutBox> box;
    bool wasInForeground = false;
};
} // namespace Korvanth
