/*
 * Drives a knob, a button and a horizontal rate slider with simulated mouse input, then checks
 * stored parameters, properties of the state's tree and rendered pixels. A handle dropped on a
 * control's left or right box writes a source to that side, whose amount and curve then belong to
 * the binding and are reset with it. Writes made through the rig reach the controls' own
 * bookkeeping in context.checkWatchers(), so a test that writes and then looks at a picture calls
 * it in between. Pop-ups are held by SafePointer, which turns null once the box is deleted.
 */
#include "controls/BindableButtonComponent.h"
#include "controls/BindableHorizontalSliderComponent.h"
#include "controls/BindableSliderComponent.h"
#include "controls/Envelop.h"
#include "controls/curve/BezierCalloutGraphComponent.h"
#include "controls/curve/PointContainer.h"
#include "support/Window.h"

#include <gmock/gmock.h>

using namespace Korvanth;
using namespace Korvanth::Testing;

namespace
{
// Sources count from zero across one shared range, so LFO 4 is 3 and a macro is told from an LFO
// by its number alone.
constexpr int none = InletDefinitions::noSource, lfo4 = 3, macro3 = 14;
// The y axis runs downwards: the middle node at y = 0 is the highest output and both ends at y = 1
// the lowest. Its three nodes also tell it from a reset curve, which has two.
const std::vector<Node> peak { { 0.0f, 1.0f }, { 0.5f, 0.0f }, { 1.0f, 1.0f } };

/** One control of each kind in a window, with the handles of LFO 4 and macro 3. The horizontal one is LFO 4's rate. */
struct BindableControls : testing::Test, Bench
{
    BindableControls()
    {
        place (lfoHandle, { 10, 10, 50, 20 });
        place (macroHandle, { 70, 10, 50, 20 });
        place (*knob, { 10, 200, 100, 150 });
        place (*button, { 10, 400, 200, 40 });
        place (*rate, { 10, 460, 300, 60 });
        button->setLayout (BindableButtonComponent::Layout::boxesBeside);
        show (*this, 700, 600);
    }

    void place (Component& child, juce::Rectangle<int> area)
    {
        addAndMakeVisible (child);
        child.setBounds (area);
    }

    // Leaves a side with nothing at its default: source 0, an amount of 0.6 that is stored as (0.6
    // + 1) / 2 = 0.8, and a curve of three nodes. The watchers run last, so that the control has
    // seen the side as bound before a test unbinds it.
    void bindShaped (const BindingIds& binding)
    {
        rig.bind (binding, 0, 0.6f);
        rig.draw (binding.curve, peak);
        context.checkWatchers();
    }

    // The keys are let go again afterwards, or the next gesture of the test would still carry
    // them.
    void clickWith (juce::ModifierKeys keys, Spot spot, int mouseButton = juce::ModifierKeys::leftButtonModifier)
    {
        user.hold (keys);
        user.click (spot, mouseButton);
        user.hold ({});
    }

    // Counts in the state itself through a fresh container, so the result does not depend on what
    // a control has cached.
    int nodesOf (const BindingIds& binding) { return PointContainer (rig.state(), binding.curve).countActiveNodes(); }

    // Reads a bare property of the tree, for things that are kept beside the parameters. A
    // property that was never set gives a void var.
    juce::var stored (const juce::String& key)
    {
        return rig.state().withTree ([&] (juce::ValueTree& tree) { return tree[key]; });
    }

    // Members are built in this order: the ids must come before the reference into them and before
    // the controls that take them.
    const BindableIds knobIds = BindableIds::slotSlider ({}, 0), buttonIds = BindableIds::slotButton ({}, 0),
                      rateIds = BindableIds::lfoRate (lfo4);
    const BindingIds& side = knobIds.sides[BindableIds::left];

    Envelop lfoHandle { context, lfo4 }, macroHandle { context, macro3 };
    // The controls are optional so that a test can destroy one early, with a drag, pop-up or menu
    // still open.
    std::optional<BindableSliderComponent> knob { std::in_place, context, knobIds };
    std::optional<BindableButtonComponent> button { std::in_place, context, buttonIds };
    std::optional<BindableHorizontalSliderComponent> rate { std::in_place, context, rateIds };
};

// Null both when nothing is modal and when the modal component is something other than a call-out,
// such as a menu.
juce::Component* openPopUp()
{
    return dynamic_cast<juce::CallOutBox*> (juce::Component::getCurrentlyModalComponent());
}

// Renders the component alone and gives the alpha of one pixel, from 0 for nothing drawn to 255
// for opaque. Fractions of a pixel are cut off.
int inkAt (juce::Component& component, juce::Point<float> point)
{
    return picture (component).getPixelAt (static_cast<int> (point.x), static_cast<int> (point.y)).getAlpha();
}
} // namespace

TEST_F (BindableControls, ADropBindsItsSourceToThatSide)
{
    user.drag (lfoHandle, knob->dropLeft);
    user.drag (macroHandle, knob->dropRight);
    user.drag (lfoHandle, button->dropRight);
    user.drag (macroHandle, rate->dropLeft);

    EXPECT_EQ (rig.get (side.source), lfo4);
    EXPECT_EQ (rig.get (knobIds.sides[1].source), macro3);
    // The button's left box got no drop, so a drop on the right must leave it unbound.
    EXPECT_EQ (rig.get (buttonIds.sides[0].source), none);
    EXPECT_EQ (rig.get (buttonIds.sides[1].source), lfo4);
    EXPECT_EQ (rig.get (rateIds.sides[0].source), macro3);
}

TEST_F (BindableControls, FreeBoxesShowOnlyWhileASourceIsDragged)
{
    const auto isShown = [this]
    {
        context.checkWatchers();
        return inkAt (knob->dropLeft, Spot (knob->dropLeft).position) > 0;
    };

    EXPECT_FALSE (isShown());

    user.press (lfoHandle);
    // The drag goes to the window and not to a box, so the box must show because a drag is under
    // way, not because it is hovered.
    user.dragTo (*this);
    EXPECT_TRUE (isShown());
    EXPECT_EQ (stored ("SHW.DRP.BOX"), juce::var (1.0));

    user.release();
    EXPECT_FALSE (isShown());
    EXPECT_EQ (stored ("SHW.DRP.BOX"), juce::var (0.0));
}

TEST_F (BindableControls, AHandleThatGoesInMidDragLeavesNoTraceInTheState)
{
    auto handle = std::make_unique<Envelop> (context, 0);
    place (*handle, { 130, 10, 50, 20 });
    user.press (*handle);
    user.dragTo (knob->dropLeft);
    // The source component dies while the button is still down, so the flag that shows the boxes
    // has to be cleared without the handle's own mouse-up. The release that follows must not bind
    // either.
    handle.reset();
    user.release();

    EXPECT_EQ (stored ("SHW.DRP.BOX"), juce::var (0.0));
    EXPECT_EQ (rig.get (side.source), none);
}

// Two refusals: LFO 4 on its own rate, and a macro on a button that takes graphs only. The warning
// must already stand while the source hovers, before the release.
TEST_F (BindableControls, ARefusedSourceWarnsAndWritesNothing)
{
    button->setBindMode (true);
    button->setGraphsOnly (true);
    const auto before = rig.allValues();

    for (const auto& [handle, box, warning] :
         { std::tuple { &lfoHandle, &rate->dropLeft, "Warning: can not bind a graph or macro to itself." },
           { &macroHandle, &button->dropLeft, "Warning: can only bind with graphs and not macros." } })
    {
        user.press (*handle);
        user.dragTo (*box);
        EXPECT_EQ (rig.context().helpText, warning);
        EXPECT_EQ (rig.context().helpKind, HelpKind::warning);
        user.release();
    }

    EXPECT_TRUE (rig.allValues() == before);

    // The same button still takes an LFO, so the refusal above was for the macro and not for the
    // whole box.
    user.drag (lfoHandle, button->dropLeft);
    EXPECT_EQ (rig.get (buttonIds.sides[0].source), lfo4);
}

TEST_F (BindableControls, OtherDragsAreIgnored)
{
    // JUCE asks this before it offers a target any hover or drop, so a false here keeps the
    // description from reaching the box's drop code.
    for (const auto* description : { "I2_C0_", "G_12", "MR_3", "MR_17", "7", "" })
        EXPECT_FALSE (knob->dropLeft.isInterestedInDragSource ({ description, this, {} })) << description;
}

TEST_F (BindableControls, ADragOnABoundBoxSetsTheAmountAsOneStepOfUndo)
{
    const Spot box (knob->dropLeft);
    // The box is still unbound, so the drag has no amount to change and 0.5, which stands for
    // zero, stays.
    user.drag (box, box.movedBy (100, -150));
    EXPECT_EQ (rig.get (side.amount), 0.5f);

    user.drag (lfoHandle, box);
    // Moving 150 pixels up raises the stored amount by 0.25, from 0.5 to 0.75.
    user.drag (box, box.movedBy (100, -150));
    EXPECT_FLOAT_EQ (rig.get (side.amount), 0.75f);

    clickWith (juce::ModifierKeys::altModifier, box);
    EXPECT_EQ (rig.get (side.amount), 0.5f);

    // The first undo takes back the alt-click's reset and the second the whole drag, however many
    // moves it had. The binding was an earlier step, so the source remains.
    rig.state().undo();
    EXPECT_FLOAT_EQ (rig.get (side.amount), 0.75f);
    rig.state().undo();
    EXPECT_EQ (rig.get (side.amount), 0.5f);
    EXPECT_EQ (rig.get (side.source), lfo4);
}

TEST_F (BindableControls, UnbindingResetsAmountAndCurveAndOneUndoBringsAllBack)
{
    bindShaped (side);
    const auto before = rig.allValues();

    user.doubleClick (knob->dropLeft);
    EXPECT_EQ (rig.get (side.source), none);
    EXPECT_EQ (rig.get (side.amount), 0.5f);
    EXPECT_EQ (nodesOf (side), 2);

    rig.state().undo();
    // The watchers run before the comparison, since they must not take the restored side for one
    // that has just been unbound and reset it again.
    context.checkWatchers();
    EXPECT_TRUE (rig.allValues() == before);
}

TEST_F (BindableControls, ClearingReturnsToTheDoubleClickValueAndUnbinds)
{
    const auto& buttonSide = buttonIds.sides[BindableIds::right];
    bindShaped (side);
    bindShaped (buttonSide);
    user.click (button->button);
    ASSERT_EQ (rig.get (buttonIds.value), 1.0f);

    // Differs from the knob's middle, so that clearing is seen to use the double-click value. The
    // button has no such value and goes back to 0.
    knob->setDoubleClickValue (0.25);
    knob->clearBindings();
    button->clearBindings();

    EXPECT_EQ (rig.get (knobIds.value), 0.25f);
    EXPECT_EQ (rig.get (buttonIds.value), 0.0f);
    EXPECT_THAT ((std::array { rig.get (side.source), rig.get (buttonSide.source) }), testing::Each (none));
    EXPECT_THAT ((std::array { nodesOf (side), nodesOf (buttonSide) }), testing::Each (2));
}

TEST_F (BindableControls, ASideThatTheHostUnbindsIsResetOnlyIfStillUnbound)
{
    bindShaped (side);
    rig.set (side.source, none);
    // Both writes come before the watchers run. They find the side bound again, if to another
    // source, so the amount of 0.8 and the three nodes must survive.
    rig.set (side.source, macro3);
    context.checkWatchers();
    EXPECT_FLOAT_EQ (rig.get (side.amount), 0.8f);
    EXPECT_EQ (nodesOf (side), 3);

    rig.set (side.source, none);
    context.checkWatchers();
    EXPECT_EQ (rig.get (side.amount), 0.5f);
    EXPECT_EQ (nodesOf (side), 2);
}

TEST_F (BindableControls, ASideUnboundByASwapOrARestoreKeepsItsValues)
{
    bindShaped (side);
    // Written through the state and not through rig.set, which stands for the host: only the
    // host's unbinding resets the rest of the side. The amount of 0.8 and the curve stay although
    // no source uses them.
    rig.state()[side.source].setInt (none);
    const auto written = rig.allValues();
    context.checkWatchers();
    EXPECT_TRUE (rig.allValues() == written);

    const auto unboundState = rig.state().snapshot();
    // Binds the side with other values first, so that the restore really turns a bound side into
    // an unbound one as the watchers see it.
    rig.bind (side, lfo4, -1.0f);
    context.checkWatchers();
    rig.state().restore (unboundState);
    context.checkWatchers();
    EXPECT_TRUE (rig.allValues() == written);
}

TEST_F (BindableControls, EveryCtrlClickOnABoundBoxOpensItsCurve)
{
    const auto flag = side.source + "SX";
    knob->setTitle ("Cutoff", false);
    // The right side has no source, so there is no curve to open.
    clickWith (juce::ModifierKeys::ctrlModifier, knob->dropRight);
    EXPECT_EQ (openPopUp(), nullptr);

    // As an earlier editor may have left it.
    rig.state().withTree ([&] (juce::ValueTree& tree) { tree.setProperty (flag, true, nullptr); });
    bindShaped (side);

    // The flag's value changes from click to click, yet the pop-up must open each time: opening
    // may not depend on which value the flag has.
    for (const auto expectedFlag : { true, false, true })
    {
        clickWith (juce::ModifierKeys::ctrlModifier, knob->dropLeft);
        const SafePointer<Component> popUp (openPopUp());
        ASSERT_NE (popUp, nullptr);
        EXPECT_EQ (Testing::find<BezierCalloutGraphComponent> (*popUp).getTitle(), "CUTOFF");
        EXPECT_EQ (stored (flag), juce::var (expectedFlag));

        popUp->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
        ASSERT_TRUE (runMessageLoopUntil ([&] { return popUp == nullptr; }));
    }
}

TEST_F (BindableControls, ThePopUpEditsItsOwnSideAndStaysUntilAClickOutside)
{
    // Neither box is the knob's left one, which serves as the control at the end: its curve must
    // still have no nodes of its own.
    for (auto* box : { &knob->dropRight, &rate->dropLeft })
    {
        rig.bind (box->binding.ids, 0);
        clickWith (juce::ModifierKeys::ctrlModifier, *box);
        const SafePointer<Component> popUp (openPopUp());
        // Gives the pop-up time to close by itself, which it must not do.
        runMessageLoop (500);
        ASSERT_NE (popUp, nullptr);

        // A double-click on an empty part of the graph adds a node, so the two of the plain curve
        // become three.
        user.doubleClick (Spot::within (Testing::find<MiniBezierGraphComponent> (*popUp), 0.25f, 0.25f));
        EXPECT_EQ (nodesOf (box->binding.ids), 3);

        // At (14, 90) in a window of 700 by 600, which is clear of the handles, the controls and
        // their boxes.
        user.click (Spot::within (*this, 0.02f, 0.15f));
        ASSERT_TRUE (runMessageLoopUntil ([&] { return popUp == nullptr; }));
    }

    EXPECT_EQ (nodesOf (side), 0);
}

TEST_F (BindableControls, ThePopUpGoesWithItsBindingAndWithItsOwner)
{
    const auto expectClosedBy = [this] (DropBox& box, const std::function<void()>& event)
    {
        bindShaped (box.binding.ids);
        clickWith (juce::ModifierKeys::ctrlModifier, box);
        const SafePointer<Component> popUp (openPopUp());
        ASSERT_NE (popUp, nullptr);
        event();
        // Checked without running the message loop: the pop-up must be gone by the time the event
        // returns, since it would otherwise outlive the control that it edits for.
        EXPECT_EQ (popUp, nullptr);
    };

    expectClosedBy (knob->dropLeft,
                    [this]
                    {
                        rig.set (side.source, none);
                        context.checkWatchers();
                    });
    // From here on each event destroys its control, so the knob's left side had to be tried first.
    expectClosedBy (knob->dropRight, [this] { knob.reset(); });
    expectClosedBy (button->dropLeft, [this] { button.reset(); });
    expectClosedBy (rate->dropRight, [this] { rate.reset(); });
    // Lets messages that are still queued arrive now that the controls are gone.
    runMessageLoop (50);
}

TEST_F (BindableControls, ARingRunsOneWayForAMacroAndBothWaysForATwoWayLfo)
{
    // The left ring has a radius of 0.4 * 90 around (50, 81), and the knob points straight up.
    const auto inkAtTurn = [this] (float radians)
    { return inkAt (*knob, juce::Point (50.0f, 81.0f).getPointOnCircumference (37.5f, radians)); };

    // Hides the knob's own drawing, so that the pixels read below come from the ring alone.
    knob->knob.setVisible (false);
    rig.set (knobIds.value, 0.5f);
    rig.set (LfoIds (lfo4).direction, 1);

    rig.bind (side, macro3, 0.4f); // 2.01 radians
    context.checkWatchers();
    EXPECT_THAT ((std::array { inkAtTurn (-0.9f), inkAtTurn (1.9f), inkAtTurn (2.1f) }),
                 testing::ElementsAre (0, 255, 0));

    // A two-way source splits the same amount over both sides, about 1.005 radians each: 0.9 is
    // inside and 1.1 outside. The mirrored half is drawn at half strength, hence an alpha near
    // 128.
    rig.bind (side, lfo4, 0.4f);
    context.checkWatchers();
    EXPECT_NEAR (inkAtTurn (-0.9f), 128, 2);
    EXPECT_THAT ((std::array { inkAtTurn (0.9f), inkAtTurn (1.1f) }), testing::ElementsAre (255, 0));
}

TEST_F (BindableControls, BothBarsFollowTheDirectionOfOneLfo)
{
    rig.set (rateIds.value, 0.5f);

    for (const auto& binding : rateIds.sides)
        rig.bind (binding, 0, 0.5f);

    // Goes back to one way at the end, so that the mirrored bars are seen to vanish as well as to
    // appear. Both sides share LFO 0, and one change must redraw both.
    for (const auto isTwoWay : { 0, 1, 0 })
    {
        rig.set (LfoIds (0).direction, isTwoWay);
        context.checkWatchers();

        // The value lies at x = 145, and a mirrored bar reaches 38 pixels to its left.
        for (const auto y : { 6.0f, 14.0f })
            EXPECT_NEAR (inkAt (*rate, { 115.0f, y }), isTwoWay * 128, 2) << y;
    }
}

TEST_F (BindableControls, TheRateShowsInTheHelpLine)
{
    const LfoIds lfo (lfo4);
    const juce::String hint = "  (Shift + right click on slider to change playback mode.)";

    for (const auto& [lock, mode, value, text] : { std::tuple { 0, 0, 1.0f, juce::String ("19.8Hz") },
                                                   { 1, 0, 0.0f, "8" + hint },
                                                   { 1, 1, 0.7f, "1/8." + hint },
                                                   { 1, 2, 1.0f, "1/64 T" + hint } })
    {
        rig.set (lfo.tempoLock, lock);
        rig.set (lfo.tempoMode, mode);
        rig.set (rateIds.value, value);
        // Leaves the slider first, so that moving onto it is a new entry that writes the help line
        // afresh.
        user.moveTo (*this);
        user.moveTo (*rate);
        EXPECT_EQ (rig.context().helpText, text);
    }
}

TEST_F (BindableControls, ShiftRightClickOffersTheModesOfALockedRateAndLeavesTheRateAlone)
{
    const auto& modeBox = Testing::find<juce::ComboBox> (*rate);
    const auto before = rig.get (rateIds.value);

    // The case that opens the menu comes last, because an open menu is modal and would swallow the
    // next click.
    for (const auto& [lock, keys, opens] : { std::tuple { 0, juce::ModifierKeys::shiftModifier, false },
                                             { 1, juce::ModifierKeys::noModifiers, false },
                                             { 1, juce::ModifierKeys::shiftModifier, true } })
    {
        rig.set (LfoIds (lfo4).tempoLock, lock);
        clickWith (keys, Spot::within (*rate, 0.7f, 0.6f), juce::ModifierKeys::rightButtonModifier);
        EXPECT_EQ (getNumCurrentlyModalComponents() > 0, opens);
        EXPECT_EQ (modeBox.isPopupActive(), opens);
    }

    EXPECT_EQ (rig.get (rateIds.value), before);

    // Destroys the slider under its open menu, which must close with it.
    rate.reset();
    EXPECT_EQ (getNumCurrentlyModalComponents(), 0);
    runMessageLoop (50);
}

TEST_F (BindableControls, AButtonIsLitWhileItsShapedSourceIsAboveOneHalf)
{
    const auto& binding = buttonIds.sides[BindableIds::left];
    const auto isLitAt = [this] (float value)
    {
        rig.context().curveOutput[lfo4] = value;
        context.checkWatchers();
        return button->isLit();
    };

    // The comparison is strict: exactly 0.5 does not light the button.
    rig.bind (binding, lfo4);
    EXPECT_TRUE (isLitAt (0.9f));
    EXPECT_FALSE (isLitAt (0.5f));

    // The curve is applied before the comparison. With straight lines between the nodes, 0.9
    // becomes 0.2 and 0.4 becomes 0.8, so the outcomes swap.
    rig.draw (binding.curve, peak);
    EXPECT_FALSE (isLitAt (0.9f));
    EXPECT_TRUE (isLitAt (0.4f));
    // Being lit by a source is only shown; the button's own parameter is not written.
    EXPECT_EQ (rig.get (buttonIds.value), 0.0f);

    user.doubleClick (button->dropLeft);
    EXPECT_FALSE (isLitAt (0.4f));
}
