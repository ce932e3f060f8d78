#pragma once

#include "controls/BindableSliderComponent.h"
#include "controls/HelpMessage.h"
#include "controls/looks/SharedLook.h"
#include "controls/looks/TextButtonLooks.h"

namespace Korvanth
{
/** The end of a slot list: the chain's volume, pan and mix, and the button that adds a slot. */
class ListBoxFooter final : public juce::Component, private HelpMessage
{
public:
    ListBoxFooter (EditorContext& context, int chain);

    /** Raises the chain's slot count by one, unless the chain is full. */
    void addSlot();

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent&) override { clearHelpLine(); }

    /** Called at the end of addSlot. */
    std::function<void()> onAdd;

private:
    void showFullness();

    const ParameterRef slotCount;
    BindableSliderComponent volume, pan, mix;
    SharedLook<Textbutton_add_lnf> addLook;
    juce::TextButton addButton { "ADD" };
    ParameterWatcher slotCountWatcher;
};
} // namespace Korvanth
