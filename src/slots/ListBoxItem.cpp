/*
 * Gives a row's inlet all but a strip at the left, which serves as a drag handle. A drag carries
 * the row's component ID, the slot's tag, and the row it lands on turns that tag back into a slot
 * number for onRowDropped.
 */
#include "slots/ListBoxItem.h"

#include "controls/Backgrounds.h"

namespace Korvanth
{
ListBoxItem::ListBoxItem (EditorContext& context, SlotAddress slotToShow)
    : HelpMessage (context),
      inlet (context, slotToShow),
      slot (slotToShow)
{
    setComponentID (slot.tag());
    // An opaque component has to fill its whole area in paint, as JUCE skips what lies behind it.
    setOpaque (true);
    addAndMakeVisible (inlet);
}

juce::Rectangle<int> ListBoxItem::getHandle() const
{
    constexpr auto handleShare = 0.05;
    return getLocalBounds().withWidth (static_cast<int> (getWidth() * handleShare));
}

void ListBoxItem::paint (juce::Graphics& g)
{
    // The handle's hundreds of ribs are too dear to go through whenever a knob turns.
    if (g.clipRegionIntersects (getHandle().expanded (1)))
        paintSlotBackground (g, getHandle());
    else
        g.fillAll (juce::Colours::whitesmoke);
}

void ListBoxItem::resized()
{
    inlet.setBounds (getLocalBounds().withLeft (getHandle().getRight()));
}

void ListBoxItem::mouseEnter (const juce::MouseEvent&)
{
    postHelpMessage ("Inlets can be swapped by dragging and dropping.");
}

void ListBoxItem::mouseDrag (const juce::MouseEvent&)
{
    if (auto* list = juce::DragAndDropContainer::findParentDragContainerFor (this))
        list->startDragging (getComponentID(), this);
}

void ListBoxItem::itemDropped (const SourceDetails& details)
{
    // A drop on the row itself, or a tag of no other slot in this chain, matches nothing and is
    // ignored.
    for (SlotAddress other { slot.chain, 0 }; other.slot < InletDefinitions::slotsPerChain; ++other.slot)
        if (other != slot && details.description.toString() == other.tag())
            juce::NullCheckedInvocation::invoke (onRowDropped, other.slot);
}
} // namespace Korvanth
