/*
 * Puts one chain's list into a vertically scrolling viewport and fits the list to it on each
 * resize.
 */
#include "slots/ListBoxMasterComponent.h"

namespace Korvanth
{
ListBoxMasterComponent::ListBoxMasterComponent (EditorContext& context, int chain) : list (context, chain)
{
    viewport.setLookAndFeel (look);

    // A drag belongs to the controls, or swaps two rows.
    viewport.setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::never);
    viewport.setScrollBarsShown (true, false);
    // Chain 0 has its bar at the left, other chains at the right.
    viewport.setScrollBarPosition (chain != 0, false);
    // The list is a member, so the viewport must not delete it.
    viewport.setViewedComponent (&list, false);
    addAndMakeVisible (viewport);
}

void ListBoxMasterComponent::resized()
{
    constexpr auto scrollBarShare = 0.03;

    viewport.setScrollBarThickness (static_cast<int> (getWidth() * scrollBarShare));
    viewport.setBounds (getLocalBounds());
    // At a width of 500 the bar takes 15 and the list gets 485.
    list.fitToView (std::max (0, getWidth() - viewport.getScrollBarThickness()), getHeight());
}
} // namespace Korvanth
