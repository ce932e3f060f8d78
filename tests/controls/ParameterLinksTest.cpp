/*
 * Checks the links between JUCE widgets and parameters in both directions: what the user does is
 * written and can be undone, while the host's changes only move the widget.
 */
#include "controls/ParameterLinks.h"
#include "support/Window.h"

#include <gtest/gtest.h>

using namespace Korvanth;
using namespace Korvanth::Testing;

TEST (ParameterLinks, ADragIsOneStepOfUndoAndTheHostsChangesAreNone)
{
    Bench bench;
    const auto id = BindableIds::macro (0).value;
    juce::Slider slider (juce::Slider::RotaryVerticalDrag, juce::Slider::NoTextBox);
    // 200 pixels span the full range, so the drag of 50 upwards adds 0.25 to the initial 0.5.
    slider.setMouseDragSensitivity (200);
    const SliderLink link (bench.context, slider, id);
    bench.addAndMakeVisible (slider);
    slider.setBounds (0, 100, 100, 100);
    show (bench, 100, 200);

    bench.user.drag (slider, Spot (slider).movedBy (0, -50));
    EXPECT_FLOAT_EQ (bench.rig.get (id), 0.75f);

    // The host's change comes after the drag, yet undo must skip it and take back the drag.
    bench.rig.set (InletDefinitions::limiterId, 1);
    bench.rig.state().undo();

    EXPECT_TRUE (runMessageLoopUntil ([&] { return slider.getValue() == 0.5; }));
    EXPECT_EQ (bench.rig.get (InletDefinitions::limiterId), 1.0f);
}

TEST (ParameterLinks, ABoxTellsTheUsersChoiceFromTheHosts)
{
    Bench bench;
    const auto id = SlotAddress().variantId (EffectKind::reverb);
    juce::ComboBox box;
    box.addItemList (InletVERBDefinitions::getAllTypeNames(), 1);
    ComboBoxLink link (bench.context, box, id);
    auto choices = 0;
    link.onUserChoice = [&] { ++choices; };

    bench.rig.set (id, 3);
    bench.context.checkWatchers();
    EXPECT_EQ (box.getText(), "Canyon Verb");
    EXPECT_EQ (choices, 0);

    // Item ids start at 1 and the parameter at 0, so id 2 is stored as 1.
    box.setSelectedId (2, juce::sendNotificationSync);
    EXPECT_EQ (bench.rig.get (id), 1.0f);
    EXPECT_EQ (choices, 1);
}
