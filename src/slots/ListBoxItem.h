#pragma once

#include "controls/HelpMessage.h"
#include "slots/Inlet.h"

namespace Korvanth
{
/** A row of a slot list: one slot, and at its left the handle by which it is dragged onto another row. */
class ListBoxItem final : public juce::Component, public juce::DragAndDropTarget, private HelpMessage
{
public:
    ListBoxItem (EditorContext& context, SlotAddress slotToShow);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override { clearHelpLine(); }
    void mouseDrag (const juce::MouseEvent&) override;

    bool isInterestedInDragSource (const SourceDetails&) override { return true; }
    void itemDropped (const SourceDetails& details) override;

    /** Called with the slot of another row of this chain that has been dropped on this one. */
    std::function<void (int droppedSlot)> onRowDropped;

    Inlet inlet;

private:
    juce::Rectangle<int> getHandle() const;

    const SlotAddress slot;
};
} // namespace Korvanth
