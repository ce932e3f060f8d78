/*
 * Checks when a slot may write its parameters, and how its header and viewer follow its state. An
 * effect picked from the menu and a step to certain utility modes reset controls, whereas
 * following the host, resizing, minimising and restoring must leave the values alone. These tests
 * first call useAllControls, because a reset or a stray write would go unseen on controls that are
 * still at their defaults. Comparing allValues before and after then covers every parameter at
 * once.
 */
#include "InletBench.h"

#include <gtest/gtest.h>

using namespace Korvanth;
using namespace Korvanth::Testing;
using enum EffectKind;

namespace
{
/** Moves every control off its defaults, and binds it. */
void useAllControls (InletBench& bench)
{
    for (int i = 0; i < 8; ++i)
    {
        // Indices 0 to 5 are the sliders, 6 and 7 the two buttons. The index is also the source
        // that is bound, so the first button gets source 6, which a later test expects to find
        // again.
        const auto ids = i < 6 ? BindableIds::slotSlider (bench.slot, i) : BindableIds::slotButton (bench.slot, i - 6);
        bench.rig.set (ids.value, i < 6 ? 0.125f : 1.0f);

        for (const auto& side : ids.sides)
        {
            bench.rig.bind (side, i, 0.5f);
            bench.rig.draw (side.curve, { { 0.0f, 1.0f }, { 0.5f, 0.25f }, { 1.0f, 0.0f } });
        }
    }

    // The slot has to follow these changes now, or a test would mix them up with the action it is
    // about.
    bench.context.checkWatchers();
}
} // namespace

TEST (Inlet, AnEffectPickedFromTheMenuStartsAfreshInOneStepOfUndo)
{
    struct Case
    {
        EffectKind kind;
        const char* type;
        // Keyed by the slider's index from 0. An index that is left out is not checked, such as 1
        // and 4 of the saturator.
        std::map<int, float> values;
    };

    // The filter comes last because an untouched slot already holds one, and selecting the entry
    // that is already selected would notify nobody.
    const Case cases[] {
        { flanger, "P4", { { 0, 0.5f }, { 1, 0.5f }, { 2, 0.5f }, { 3, 1.0f }, { 4, 0.5f }, { 5, 1.0f } } },
        { saturator, "Soft Clip", { { 0, 0.0f }, { 2, 0.5f }, { 3, 1.0f }, { 5, 1.0f } } },
        { bitcrush, "Decimator I", { { 0, 1.0f }, { 1, 0.0f }, { 2, 0.5f }, { 3, 1.0f }, { 4, 0.0f }, { 5, 1.0f } } },
        { delay,
          "Trad. Delay Fixed",
          { { 0, 0.5f }, { 1, 0.5f }, { 2, 0.5f }, { 3, 0.0f }, { 4, 0.5f }, { 5, 0.5f } } },
        { reverb, "Verb Room", { { 0, 0.5f }, { 1, 0.0f }, { 2, 0.5f }, { 3, 1.0f }, { 4, 0.2f }, { 5, 0.5f } } },
        { utility, "Volume", { { 0, 0.5f }, { 1, 1.0f } } },
        { filter, "SVF LP 12", { { 0, 0.7f }, { 1, 0.7f }, { 2, 0.5f }, { 3, 1.0f }, { 4, 0.0f }, { 5, 1.0f } } },
    };

    InletBench bench;

    for (const auto& [kind, type, values] : cases)
    {
        SCOPED_TRACE (type);
        // A type left over from earlier use must not survive the pick: delay, for one, has to open
        // with "Trad. Delay Fixed", which is its type 1.
        bench.rig.set (bench.slot.variantId (kind), 4);
        useAllControls (bench);
        const auto before = bench.rig.allValues();

        // A ComboBox keeps id 0 for "nothing selected", so ids are the kind plus one. The
        // synchronous notification makes the slot react before the next line.
        bench.effectSelector().setSelectedId (static_cast<int> (kind) + 1, juce::sendNotificationSync);

        EXPECT_EQ (bench.typeSelector().getText(), type);
        EXPECT_EQ (bench.helpLine(), "");

        for (const auto& [slider, value] : values)
        {
            const auto ids = BindableIds::slotSlider (bench.slot, slider);
            EXPECT_FLOAT_EQ (bench.rig.get (ids.value), value) << slider;
            EXPECT_EQ (bench.rig.get (ids.sides[0].source), -1.0f);
            EXPECT_EQ (bench.rig.get (ids.sides[1].amount), 0.5f);
        }

        for (const auto button : { 0, 1 })
        {
            const auto ids = BindableIds::slotButton (bench.slot, button);
            EXPECT_EQ (bench.rig.get (ids.value), 0.0f);
            EXPECT_EQ (bench.rig.get (ids.sides[1].source), -1.0f);
        }

        // A single undo has to bring back kind, type, values and bindings together, so the pick
        // must not be split into several steps.
        bench.rig.state().undo();
        bench.context.checkWatchers();
        EXPECT_TRUE (bench.rig.allValues() == before);
        // The undo has brought back the previous kind. This moves on to the current one, so that
        // the next pick is again a change.
        bench.showEffect (kind, 0);
    }
}

TEST (Inlet, FollowingResizingMinimisingAndRestoringChangeNoParameter)
{
    InletBench bench;
    useAllControls (bench);

    for (const auto kind : allEffectKinds)
    {
        for (const auto type : { 4, 0, 1, 2 })
        {
            // The rig is used directly, as showEffect would already let the slot follow. This way
            // the values are noted first, and the following itself is put to the test.
            bench.rig.setEffect (bench.slot, kind, type);
            const auto before = bench.rig.allValues();

            bench.context.checkWatchers();
            // The types differ in width from one to the next, and setSize does nothing when the
            // size stays the same.
            bench.inlet.setSize (300 + type, 320);
            bench.inlet.updateForSelectedEffect();
            bench.automate (bench.slot.minimisedId(), 1.0f);
            bench.automate (bench.slot.minimisedId(), 0.0f);
            bench.rig.state().restore (bench.rig.state().snapshot());
            bench.context.checkWatchers();
            // A second slot on the same parameters is built, laid out and destroyed, none of which
            // may write anything.
            std::make_unique<Inlet> (bench.context, bench.slot)->setSize (300, 320);

            EXPECT_EQ (bench.page().getKind(), kind);
            EXPECT_EQ (bench.typeSelector().getSelectedId(), type + 1);
            EXPECT_TRUE (bench.rig.allValues() == before) << bench.typeSelector().getText();
        }
    }
}

TEST (Inlet, OnlyTheUsersChangeToOneOfTheFirstThreeUtilityModesClearsTheButton)
{
    InletBench bench;
    const auto ids = BindableIds::slotButton (bench.slot, 0);

    for (const auto mode : { 0, 1, 2, 3, 4, 5 })
    {
        // Starts on the mode before the wanted one, so that ">" lands on it: for mode 0 this is (0
        // + 5) % 6 = 5, and the step wraps.
        bench.showEffect (utility, (mode + 5) % 6);
        useAllControls (bench);
        bench.clickButton (">");

        EXPECT_EQ (bench.rig.get (ids.value), mode < 3 ? 0.0f : 1.0f) << mode;
        EXPECT_EQ (bench.rig.get (ids.sides[0].source), mode < 3 ? -1.0f : 6.0f) << mode;
        EXPECT_EQ (bench.rig.get (BindableIds::slotSlider (bench.slot, 0).value), 0.125f);
    }
}

TEST (Inlet, AMinimisedSlotShowsOnlyItsHeaderWithTheVariantsName)
{
    InletBench bench;
    bench.showEffect (delay, 1);
    auto shapeChanges = 0;
    bench.inlet.onShapeChange = [&] { ++shapeChanges; };
    // Taken once and asked again after minimising and expanding, so the slot has to keep this very
    // viewer and just stop and start it.
    const auto& viewer = find<EffectViewer> (bench.inlet);

    // Compares the middle row of pixels of the selector as it is with the same row once the wanted
    // text is set. The wanted text stays in place afterwards, so asking for the same text twice in
    // a row would prove nothing.
    const auto headerShows = [&] (const juce::String& text)
    {
        const auto shown = picture (bench.effectSelector());
        Combobox_inlet_selector_lnf::setDisplayText (bench.effectSelector(), text);
        const auto wanted = picture (bench.effectSelector());

        for (int x = 0; x < shown.getWidth(); ++x)
            if (shown.getPixelAt (x, shown.getHeight() / 2) != wanted.getPixelAt (x, shown.getHeight() / 2))
                return false;

        return true;
    };

    bench.clickButton ("-");
    EXPECT_EQ (bench.rig.get (bench.slot.minimisedId()), 1.0f);
    EXPECT_EQ (shapeChanges, 1);
    EXPECT_FALSE (viewer.isRunning());
    EXPECT_TRUE (headerShows ("Trad. Delay Fixed"));

    bench.automate (bench.slot.variantId (delay), 24.0f);
    EXPECT_TRUE (headerShows ("Tremolo"));
    EXPECT_TRUE (findAll<BindableControl> (bench.inlet).empty());
    EXPECT_TRUE (findAll<InletPage> (bench.inlet).empty());

    bench.automate (bench.slot.minimisedId(), 0.0f);
    EXPECT_EQ (shapeChanges, 2);
    EXPECT_TRUE (viewer.isRunning());
    EXPECT_TRUE (headerShows ("Delay"));
    // The type set while the slot was minimised has to be on the page that is built now.
    EXPECT_EQ (bench.slider (4).getTitle(), "Rate");
}

TEST (Inlet, TheViewerSlowsDownAsMoreSlotsAreExpanded)
{
    InletBench bench;

    for (const auto& [count, framesPerSecond] : { std::pair { 1, 11 }, { 2, 8 }, { 4, 5 }, { 9, 3 }, { 10, 2 } })
    {
        bench.inlet.setExpandedSlotCount (count);
        // The interval is a whole number of milliseconds, cut off by the division: 11 frames give
        // 90 ms.
        EXPECT_EQ (find<EffectViewer> (bench.inlet).getTickIntervalMs(), 1000 / framesPerSecond);
    }
}

TEST (Inlet, TheHeaderScalesWithTheWindow)
{
    InletBench bench;
    EXPECT_EQ (bench.effectSelector().getBounds(), juce::Rectangle (0, 0, 240, 25));
    EXPECT_EQ (bench.inlet.getLocalArea (&bench.page(), bench.page().getLocalBounds()),
               juce::Rectangle (0, 24, 300, 307));

    // The header keeps its share of 25 in 605, rounded to the nearest pixel: 520 gives 21.49 and
    // so 21, 525 gives 21.69 and so 22.
    for (const auto& [windowHeight, headerHeight] : { std::pair { 520, 21 }, { 525, 22 } })
    {
        bench.setSize (400, windowHeight);
        bench.inlet.setSize (300, windowHeight / 2);
        EXPECT_EQ (bench.effectSelector().getHeight(), headerHeight);
    }
}
