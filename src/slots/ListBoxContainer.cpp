/*
 * Stacks one chain's slots from top to bottom and keeps the stack in step with the slot count.
 * Each row stays tied to one slot: swaps and removals exchange slot contents in the parameters and
 * then call checkWatchers, and no row changes its place in the array. Changes of count, shape or
 * view size end in layOut, which sizes the rows, the footer and the list, and starts a timer that
 * later restores the rows' frame rate.
 */
#include "slots/ListBoxContainer.h"

#include "core/MakeArray.h"
#include "slots/SlotMoves.h"

namespace Korvanth
{
namespace
{
constexpr auto viewsPerList = 5;

/** Of the list's width. */
constexpr auto rowWidthShare = 0.97f;

/** Of the list's nominal height; the expanded rows' by effect kind. */
constexpr std::array expandedRowShares { 0.11, 0.11, 0.13, 0.11, 0.13, 0.11, 0.10 };
constexpr auto minimisedRowShare = 0.01;
constexpr auto footerShare = 0.05;

// getRowHeight uses the kind as an index, so the table needs one share per kind, in the enum's
// order.
static_assert (expandedRowShares.size() == allEffectKinds.size());
} // namespace

ListBoxContainer::ListBoxContainer (EditorContext& editorContext, int chainToShow)
    : context (editorContext),
      chain (chainToShow),
      slotCount (context.state[slotCountId (chain)]),
      rows (makeArray<InletDefinitions::slotsPerChain> (
          [this] (int slot) {
              return ListBoxItem (context, { chain, slot });
          })),
      footer (context, chain),
      slotCountWatcher (context, { slotCount }, [this] { layOut(); })
{
    for (int slot = 0; slot < InletDefinitions::slotsPerChain; ++slot)
    {
        auto& row = getRow (slot);
        row.inlet.onClose = [this, slot] { removeSlot (slot); };
        row.inlet.onShapeChange = [this] { layOut(); };
        row.onRowDropped = [this, slot] (int droppedSlot) { swapSlots (droppedSlot, slot); };
        // Every row exists from the start, but stays hidden until layOut finds its slot in use.
        addChildComponent (row);
    }

    footer.onAdd = [this] { slotCountWatcher.check(); };
    addAndMakeVisible (footer);
}

void ListBoxContainer::timerCallback()
{
    stopTimer();

    for (auto& row : rows)
        row.inlet.restoreFrameRate();
}

void ListBoxContainer::fitToView (int viewWidth, int viewHeight)
{
    nominalHeight = viewsPerList * viewHeight;
    setSize (viewWidth, getHeight());
    layOut();
}

int ListBoxContainer::getSlotCount() const
{
    // Clamped, because the count decides how many rows are shown and which slot is the last.
    return std::clamp (slotCount.getInt(), 0, InletDefinitions::slotsPerChain);
}

int ListBoxContainer::getRowHeight (const Inlet& inlet) const
{
    const auto share =
        inlet.isMinimised() ? minimisedRowShare : expandedRowShares[static_cast<size_t> (inlet.getEffectKind())];
    // In a view 600 high the nominal height is 3000, so a share of 0.11 makes a row of about 330,
    // and a minimised row is about 30.
    return static_cast<int> (nominalHeight * share);
}

void ListBoxContainer::layOut()
{
    const auto listWidth = static_cast<float> (getWidth());
    const auto x = static_cast<int> ((1.0f - rowWidthShare) * listWidth * 0.5f);
    const auto width = static_cast<int> (listWidth * rowWidthShare);
    const auto count = getSlotCount();
    auto y = 0;

    for (int slot = 0; auto& row : rows)
    {
        const auto isInUse = slot++ < count;

        // A row without a size keeps its viewer stopped.
        row.setBounds (isInUse ? juce::Rectangle (x, y, width, getRowHeight (row.inlet)) : juce::Rectangle<int>());
        row.setVisible (isInUse);
        // An unused row has no height, so it moves neither the next row nor the footer.
        y += row.getHeight();
    }

    footer.setBounds (x, y, width, static_cast<int> (nominalHeight * footerShare));
    setSize (getWidth(), std::max (nominalHeight, footer.getBottom()));
    refreshSlots();

    // A new size sets a viewer to its fast rate, which is too dear to keep once the list has come to rest.
    constexpr auto settlingMs = 200;
    // Starting again puts the countdown back to 200 ms, so layouts in quick succession restore the
    // rate once, after the last.
    startTimer (settlingMs);
}

void ListBoxContainer::refreshSlots()
{
    const auto expandedCount =
        std::ranges::count_if (rows, [] (const auto& row) { return row.isVisible() && ! row.inlet.isMinimised(); });

    for (auto& row : rows)
        row.inlet.setExpandedSlotCount (static_cast<int> (expandedCount));
}

void ListBoxContainer::removeSlot (int slot)
{
    const auto last = getSlotCount() - 1;

    // The host may have shortened the chain since the rows were laid out.
    if (slot > last)
        return;

    vacate (slot, last);

    // All controls catch up together, so that no frame shows a slot half moved.
    context.checkWatchers();
}

void ListBoxContainer::vacate (int slot, int last)
{
    const UserEdit edit (context.state);

    // With slots 0 to 3 in use, removing 1 swaps 1 with 2, then 2 with 3. The removed slot ends in
    // place 3, the others keep their order, and the count drops to 3.
    for (auto place = slot; place < last; ++place)
        swapInlets (context.state, { chain, place }, { chain, place + 1 });

    const SlotAddress freed { chain, last };
    context.state[freed.minimisedId()].setOn (false);
    context.state[freed.effectKindId()].setInt (static_cast<int> (EffectKind::filter));
    getRow (last).inlet.resetToEmpty();

    slotCount.setInt (last);
}

void ListBoxContainer::swapSlots (int a, int b)
{
    swapInlets (context.state, { chain, a }, { chain, b });
    context.checkWatchers();
}

void ListBoxContainer::paint (juce::Graphics& g)
{
    const auto width = static_cast<float> (getWidth()), height = static_cast<float> (getHeight());
    const auto rail = (1.0f - rowWidthShare) * width * 0.4f;

    const auto paintRail = [&] (float lightX, float darkX)
    {
        g.setColour (juce::Colour (0xff606060));
        g.fillRect (lightX, 0.0f, rail, height);
        g.setColour (juce::Colour (0xff202020));
        g.fillRect (darkX, 0.0f, rail * 0.95f, height);
    };

    // At a width of 1000 the rail is 12 wide: light from 4.8 to 16.8, then dark from 0 to 11.4
    // over it. The rows start near 15 and cover the rest.
    paintRail (rail * 0.4f, 0.0f);
    paintRail (width - rail * 1.475f, width - rail * 1.225f);
}
} // namespace Korvanth
