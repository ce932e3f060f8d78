/*
 * Drives the list of one chain with the mouse, the parameters and undo, and checks its rows, their
 * heights and the settings behind them. fill gives a slot settings of its own, and settingsOf
 * reads them back as a plain row of numbers. A swap or removal is therefore checked by doing the
 * same to a vector of such rows. Rows follow parameters in checkWatchers, and delayed work needs
 * the message loop too; letTimersRun covers both.
 */
#include "slots/EffectViewer.h"
#include "slots/ListBoxMasterComponent.h"
#include "support/Window.h"

#include <gtest/gtest.h>

namespace Korvanth::Testing
{
namespace
{
constexpr int chain = 1, viewWidth = 300, viewHeight = 600;

std::vector<BindableIds> controlsOf (SlotAddress slot)
{
    // The buttons come before the sliders. fill and settingsOf both walk through this order, so
    // changing it changes which level a control gets.
    std::vector<BindableIds> controls { BindableIds::slotButton (slot, 0), BindableIds::slotButton (slot, 1) };

    for (int i = 0; i < InletDefinitions::slidersPerSlot; ++i)
        controls.push_back (BindableIds::slotSlider (slot, i));

    return controls;
}

struct SlotList : testing::Test, Bench
{
    SlotList()
    {
        addAndMakeVisible (master);
        show (*this, viewWidth, viewHeight);
        master.setSize (viewWidth, viewHeight);
    }

    // Looked up at each call, since rows come and go with the slots and a pointer kept from
    // earlier might outlive its row.
    std::vector<ListBoxItem*> rows() { return findAll<ListBoxItem> (master); }
    ListBoxItem& row (int slot) { return find<ListBoxItem> (master, static_cast<size_t> (slot)); }
    ListBoxFooter& footer() { return find<ListBoxFooter> (master); }
    Spot handleOf (int slot) { return Spot::within (row (slot), 0.025f, 0.5f); }
    int slotCount() { return rig.state()[slotCountId (chain)].getInt(); }

    void scrollTo (juce::Component& component)
    {
        auto& viewport = find<juce::Viewport> (master);
        // The position is taken relative to the scrolled content, so it does not depend on where
        // the view stands. The viewport limits it to the end of the content, which leaves the last
        // components at the bottom of the view.
        viewport.setViewPosition (0, viewport.getViewedComponent()->getLocalPoint (&component, juce::Point<int>()).y);
    }

    void click (const juce::String& componentId)
    {
        auto& button = findWithId (master, componentId);
        // A button further down than the view's 600 pixels could not be clicked without scrolling
        // first.
        scrollTo (button);
        user.click (button);
    }

    void clickClose (int slot) { click (SlotAddress { chain, slot }.tag() + "IN.CLSE"); }

    /** Gives a slot settings that no other has. Every other side is bound, and neighbours differ in which. */
    void fill (int place, EffectKind kind, bool isMinimised)
    {
        const SlotAddress slot { chain, place };
        // Types run from 1 to 4 and never use 0, so a slot that fell back to its first type would
        // be noticed.
        rig.setEffect (slot, kind, place % 4 + 1);
        rig.set (slot.minimisedId(), isMinimised ? 1 : 0);

        // The count starts at the slot's place, which shifts the levels from slot to slot: the
        // first control gets 0.1 + 0.05 * 1 = 0.15 in slot 0 and 0.2 in slot 1.
        for (auto number = place; const auto& control : controlsOf (slot))
        {
            const auto level = 0.1f + 0.05f * static_cast<float> (++number);
            const auto& side = control.sides[static_cast<size_t> (number % 2)];
            // The sides of a button have no amount, and its value is either 0 or 1, so the level
            // would not suit it.
            const auto isButton = side.amount.isEmpty();

            rig.set (control.value, isButton ? static_cast<float> (number % 2) : level);
            rig.bind (side, number, -level);
            rig.draw (side.curve, { { 0.0f, level }, { level, 0.2f, 0.8f }, { 1.0f, 0.4f, level } });
        }
    }

    /** All that the user has set in a slot. The curve of an unbound side is nobody's setting. */
    std::vector<float> settingsOf (int place)
    {
        const SlotAddress slot { chain, place };
        const auto kind = static_cast<EffectKind> (rig.state()[slot.effectKindId()].getInt());
        // Each kind has its own variant parameter; just that of the kind in the slot counts as a
        // setting here.
        juce::StringArray ids { slot.effectKindId(), slot.variantId (kind), slot.minimisedId() };

        for (const auto& control : controlsOf (slot))
        {
            ids.add (control.value);

            for (const auto& side : control.sides)
            {
                ids.addArray ({ side.source, side.amount });

                // A source below zero means unbound, and the loop then ends before its first node.
                for (int i = 0; rig.get (side.source) >= 0.0f && i < side.curve.nodeCount; ++i)
                {
                    const auto node = side.curve.node (i);
                    ids.addArray ({ node.x, node.y, node.bend, node.active });
                }
            }
        }

        // The amounts of the buttons are empty ids, which name no parameter and have to go before
        // the values are read.
        ids.removeEmptyStrings();
        std::vector<float> values;

        for (const auto& id : ids)
            values.push_back (rig.get (id));

        return values;
    }

    // Slots 2 and 3 are both delays, with types 3 and 4, so that a swap within one kind is covered
    // too. Minimised and expanded rows are mixed, to let the heights show which slot is where.
    std::vector<std::vector<float>> fillFive()
    {
        fill (0, EffectKind::filter, true);
        fill (1, EffectKind::utility, false);
        fill (2, EffectKind::delay, true);
        fill (3, EffectKind::delay, true);
        fill (4, EffectKind::saturator, false);
        context.checkWatchers();
        return settingsOfFive();
    }

    std::vector<std::vector<float>> settingsOfFive()
    {
        return { settingsOf (0), settingsOf (1), settingsOf (2), settingsOf (3), settingsOf (4) };
    }

    // The first call passes on what the test has just changed, the loop then lets timers and
    // posted messages run for 100 ms, and the second call passes on what those have changed in
    // turn.
    void letTimersRun()
    {
        context.checkWatchers();
        runMessageLoop (100);
        context.checkWatchers();
    }

    ListBoxMasterComponent master { context, chain };
};
} // namespace

TEST_F (SlotList, AddFillsTheChainAndStopsAtTen)
{
    EXPECT_EQ (footer().getY(), 0);
    auto& add = findWithId (master, "FTR.ADD");
    const auto colourOfAdd = [&] { return picture (add).getPixelAt (2, add.getHeight() / 2); };
    const auto plain = colourOfAdd();

    // The eleventh click is one too many and must leave ten slots.
    for (int clicks = 1; clicks <= 11; ++clicks)
    {
        click ("FTR.ADD");
        EXPECT_EQ (slotCount(), std::min (clicks, 10));
        // Ends the test on a failure, since the next line reads the last row and needs one to
        // exist.
        ASSERT_EQ (std::ssize (rows()), slotCount());
        EXPECT_EQ (footer().getY(), rows().back()->getBottom());
        EXPECT_EQ (colourOfAdd() != plain, slotCount() == 10) << clicks;
    }

    // The other chain must not have gained a slot.
    EXPECT_EQ (rig.get (slotCountId (0)), 0.0f);

    // It is faded by the count, whoever sets it.
    for (const auto count : { 9, 10, 3 })
    {
        rig.set (slotCountId (chain), count);
        letTimersRun();
        EXPECT_EQ (colourOfAdd() != plain, count == 10) << count;
    }
}

TEST_F (SlotList, HeightsAndFrameRatesFollowTheUserAndTheHost)
{
    for (int slot = 0; const auto kind : allEffectKinds)
        rig.setEffect ({ chain, slot++ }, kind, 0);

    context.checkWatchers();

    for (int slot = 0; const auto height : { 330, 330, 390, 330, 390, 330, 300 })
        EXPECT_EQ (row (slot++).getHeight(), height);

    const auto tickInterval = [this] { return find<EffectViewer> (row (0)).getTickIntervalMs(); };
    // All seven slots are expanded here, which gives 3 frames per second.
    EXPECT_EQ (tickInterval(), 1000 / 3);

    click (SlotAddress { chain, 1 }.minimisedId());
    EXPECT_EQ (row (1).getHeight(), 30);
    EXPECT_EQ (row (2).getY(), 360);

    for (const auto slot : { 2, 3, 4 })
        rig.set (SlotAddress { chain, slot }.minimisedId(), 1);

    context.checkWatchers();
    // Row 0 is still expanded, and rows 1 to 4 are minimised at 30 each, so row 5 starts at 330 +
    // 120 = 450. Three slots remain expanded, which raises the rate to 6.
    EXPECT_EQ (row (5).getY(), 330 + 4 * 30);
    EXPECT_EQ (tickInterval(), 1000 / 6);
    EXPECT_TRUE (findAll<EffectViewer> (row (2)).empty());

    // The fast rate of a resize does not last.
    master.setSize (viewWidth + 40, viewHeight);
    runMessageLoop (50);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return tickInterval() == 1000 / 6; }));

    // Nor does that of a viewer which is new to its row.
    rig.set (SlotAddress { chain, 0 }.effectKindId(), static_cast<float> (EffectKind::reverb));
    context.checkWatchers();
    // A marker: the pointer has not moved, so a viewer that settles into its row must not touch
    // the help line.
    context.modulation.helpText = "under the pointer";
    runMessageLoop (50);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return tickInterval() == 1000 / 6; })) << tickInterval();
    EXPECT_EQ (context.modulation.helpText, "under the pointer");
}

TEST_F (SlotList, TheLastOfTenTallRowsAndTheFooterCanBeReached)
{
    for (int slot = 0; slot < 10; ++slot)
        rig.setEffect ({ chain, slot }, EffectKind::delay, 0);

    context.checkWatchers();
    scrollTo (footer());
    EXPECT_EQ (row (9).getHeight(), 390);
    // Ten rows of 390 are far taller than the view. Scrolled to the end, the footer's lower edge
    // has to meet that of the view, with nothing cut off.
    EXPECT_EQ (master.getLocalArea (&footer(), footer().getLocalBounds()).getBottom(), viewHeight);

    clickClose (9);
    click ("FTR.ADD");
    EXPECT_EQ (slotCount(), 10);
    // The slot that is added takes the place of the delay just closed, and must not bring it back.
    EXPECT_EQ (row (9).inlet.getEffectKind(), EffectKind::filter);
}

TEST_F (SlotList, DroppingARowOnAnotherSwapsAllTheirSettingsInOneStep)
{
    const auto before = fillFive();

    // The pairs cover a drop upwards, two slots of one kind, a row skipped in between, and a row
    // dropped on itself, where the swap leaves the expected settings as they were.
    for (const auto& [from, to] : { std::pair { 1, 0 }, { 2, 3 }, { 0, 2 }, { 1, 1 } })
    {
        SCOPED_TRACE (testing::Message() << from << " onto " << to);
        const auto heightOfDragged = row (from).getHeight();
        auto expected = before;
        std::swap (expected[static_cast<size_t> (from)], expected[static_cast<size_t> (to)]);

        user.drag (handleOf (from), row (to));
        letTimersRun();
        EXPECT_EQ (settingsOfFive(), expected);
        // Whether a slot is minimised is one of its settings, so the height travels with the
        // dragged row.
        EXPECT_EQ (row (to).getHeight(), heightOfDragged);

        rig.state().undo();
        letTimersRun();
        EXPECT_EQ (settingsOfFive(), before);
    }
}

TEST_F (SlotList, OtherDropsChangeNothing)
{
    const auto before = fillFive();

    // The last tag names a slot of chain 0, while this list shows chain 1. itemDropped is called
    // directly, so the row itself has to turn these down.
    for (const auto& description : { lfoTag (1), macroTag (0), SlotAddress { 0, 1 }.tag() })
        row (0).itemDropped ({ description, this, {} });

    EXPECT_EQ (settingsOfFive(), before);
}

TEST_F (SlotList, RemovingMovesTheRestUpAndLeavesAFreshFilterInOneStep)
{
    // A fresh filter is an untouched slot but for its resonance.
    rig.set (BindableIds::slotSlider ({ chain, 9 }, 1).value, 0.7f);
    // Slot 9 lies beyond the five that are filled, so it can serve as the model of a fresh one.
    const auto fresh = settingsOf (9);
    const auto before = fillFive();

    for (const auto removed : { 0, 2, 4 })
    {
        SCOPED_TRACE (removed);
        // Removing slot 2, for example, must leave the old slots 0, 1, 3 and 4 in places 0 to 3,
        // and the fresh filter in place 4.
        auto expected = before;
        expected.erase (expected.begin() + removed);
        expected.push_back (fresh);

        clickClose (removed);
        // The row has to be gone right after the click, before letTimersRun gives watchers and
        // timers their turn.
        EXPECT_EQ (rows().size(), 4u);
        letTimersRun();
        EXPECT_EQ (slotCount(), 4);
        EXPECT_EQ (settingsOfFive(), expected);

        // One undo has to restore the count, the closed slot and all that moved up.
        rig.state().undo();
        letTimersRun();
        EXPECT_EQ (rows().size(), 5u);
        EXPECT_EQ (settingsOfFive(), before);
    }
}

TEST_F (SlotList, HandleAndFooterPostTheirHelp)
{
    rig.setEffect ({ chain, 0 }, EffectKind::utility, 0);
    context.checkWatchers();

    const std::pair<Spot, const char*> cases[] { { handleOf (0), "Inlets can be swapped by dragging and dropping." },
                                                 { findWithId (master, "FTR.ADD"), "Add an effect to the channel." },
                                                 { Spot::within (footer(), 0.01f, 0.5f), "" },
                                                 { find<BindableSliderComponent> (footer(), 1).knob,
                                                   "Sets the channel pan." } };

    // The order matters: the bare part of the footer comes after the add button, so the empty text
    // shows that leaving the button clears its help.
    for (const auto& [spot, text] : cases)
    {
        user.moveTo (spot);
        EXPECT_EQ (rig.context().helpText, text);
    }

    EXPECT_EQ (find<BindableSliderComponent> (footer(), 1).parameter, rig.state()["FC1_IN.FTR.PAN"]);
}
} // namespace Korvanth::Testing
