#pragma once

#include "controls/ParameterWatcher.h"
#include "slots/ListBoxFooter.h"
#include "slots/ListBoxItem.h"

namespace Korvanth
{
/** One chain's list: a row for each slot in use, then the footer. It follows the parameters, whoever writes them. */
class ListBoxContainer final : public juce::Component, public juce::DragAndDropContainer, private juce::Timer
{
public:
    ListBoxContainer (EditorContext& editorContext, int chainToShow);

    /** Sizes the list for a view: five times as tall as that, or taller where its rows need it. */
    void fitToView (int viewWidth, int viewHeight);

    /** Moves the slots below up one place, and leaves a fresh filter in the place that falls out of use. */
    void removeSlot (int slot);

    void swapSlots (int a, int b);

    void paint (juce::Graphics& g) override;

private:
    int getSlotCount() const;
    ListBoxItem& getRow (int slot) { return rows[static_cast<size_t> (slot)]; }
    int getRowHeight (const Inlet& inlet) const;

    void layOut();
    void refreshSlots();
    void vacate (int slot, int last);
    void timerCallback() override;

    EditorContext& context;
    const int chain;
    const ParameterRef slotCount;

    /** What the rows' heights are fractions of. */
    int nominalHeight = 0;

    std::array<ListBoxItem, InletDefinitions::slotsPerChain> rows;
    ListBoxFooter footer;
    ParameterWatcher slotCountWatcher;
};
} // namespace Korvanth
