/*
 * Checks what an effect's page shows and says: its captions and their order, the help texts, the
 * menus, stepping through the types, and the arithmetic of the layout. Apart from the layout test,
 * each test puts the bench's slot on a kind and type through the parameters, then reads the
 * components or the help line. One bench serves a whole table of cases, so a case starts from what
 * the one before it left behind.
 */
#include "InletBench.h"

#include <gtest/gtest.h>

using namespace Korvanth;
using namespace Korvanth::Testing;
using enum EffectKind;

namespace
{
int typeNamed (EffectKind kind, const char* name)
{
    // An unknown name gives -1, which the callers would pass on as a type, so names in the tables
    // have to match exactly, case included.
    return EffectDescription::of (kind).getAllTypeNames().indexOf (name);
}

/** The shown controls' captions in reading order, with a slash between rows. */
juce::String captions (Inlet& inlet)
{
    auto controls = findAll<BindableControl> (inlet);
    // The order in which findAll meets the controls is not the reading order. Sorting by the pair
    // of y and x gives the rows from top to bottom, and each row from left to right.
    std::ranges::sort (controls, {}, [] (auto* control) { return std::pair (control->getY(), control->getX()); });
    juce::String text;

    // Reading front() needs at least one control, so this can't be used on a minimised slot, which
    // has none.
    for (auto y = controls.front()->getY(); auto* control : controls)
    {
        const auto* button = dynamic_cast<BindableButtonComponent*> (control);
        // The exchange returns the y of the previous control while storing this one's, so a slash
        // is written just where the row changes. The first control is compared with its own y and
        // gets a mere space, which the trim removes. Controls of one row must share the very same
        // y.
        text << (std::exchange (y, control->getY()) != control->getY() ? " / " : " ")
             << (button != nullptr ? button->button.getButtonText() : control->getTitle());
    }

    return text.trim();
}
} // namespace

TEST (InletPage, EveryVariantIsShownDescribedAndPainted)
{
    InletBench bench;
    auto count = 0;

    for (const auto kind : allEffectKinds)
    {
        // The names come in the order of the variant parameter, so the running index is the value
        // that selects each of them.
        for (auto type = 0; const auto& name : EffectDescription::of (kind).getAllTypeNames())
        {
            SCOPED_TRACE (name);
            bench.showEffect (kind, type++);
            EXPECT_EQ (bench.typeSelector().getText(), name);

            bench.user.moveTo (bench.typeSelector());
            EXPECT_TRUE (bench.helpLine().trim().endsWith (".")) << bench.helpLine();

            for (auto* slider : findAll<BindableSliderComponent> (bench.inlet))
            {
                bench.user.moveTo (slider->knob);
                EXPECT_NE (bench.helpLine(), "");
                EXPECT_NE (slider->getTitle(), "");
            }

            EXPECT_TRUE (picture (bench.inlet).getPixelAt (150, 40).isOpaque());
            ++count;
        }
    }

    // The loop alone would accept a list that has lost or gained a type; the fixed total does not.
    // It has to be changed along with the lists.
    EXPECT_EQ (count, 154);
}

TEST (InletPage, EachTypeArrangesAndNamesItsControls)
{
    // The slash carries the layout as well as the names. Four sliders stand two by two, as in
    // "Rate Pan / Volume Mix", while five put three in the first row, as in "Rate Pan Volume /
    // Warp Mix". Where buttons are listed after a second slash, they form a third row.
    const std::tuple<EffectKind, const char*, const char*> cases[] {
        { filter, "BW LP 48", "Cutoff Pan / Gain Mix" },
        { filter, "BW BP 48", "Cutoff Range Pan / Gain Mix" },
        { filter, "LH 12", "Cutoff Res. Pan / Gain Range Mix" },
        { flanger, "CP", "Cutoff Feed. Pan / Gain Mix" },
        { flanger, "FPLP", "Cutoff Feed. Pan / Gain Res. Mix" },
        { saturator, "Hard Clip", "Drive Pan / Volume Mix / OSx2" },
        { bitcrush, "Decimator Wide I", "Rate Pan / Volume Mix" },
        { bitcrush, "Decimator Mesh II", "Rate Pan Volume / Warp Mix" },
        { delay, "Lo-Fi Triple", "Delay Feed Pan / Damp Age Mix / PING PONG WIDE" },
        { delay, "Doubler", "L Delay R Delay Pan / Damp Mix" },
        { delay, "Vibrato", "Delay Feed Pan / Rate Amount Mix" },
        { reverb, "Hallway", "Size Damp Pan / Volume Decay Mix" },
        { utility, "Glitch", "BIND Mix" },
        { utility, "Latch", "Length Mix / LATCH" },
        { utility, "Stereoizer", "Stereo Mix / MONO" },
    };

    InletBench bench;

    for (const auto& [kind, type, expected] : cases)
    {
        bench.showEffect (kind, typeNamed (kind, type));
        EXPECT_EQ (captions (bench.inlet), expected) << type;
    }
}

TEST (InletPage, TheFirstButtonKeepsNothingOfItsLastRole)
{
    // The bench is shared on purpose: with a new one for each case there would be no last role to
    // leave anything behind.
    InletBench bench;

    for (const auto& [kind, type, dropBoxes] : { std::tuple { utility, "Glitch", 1u },
                                                 { saturator, "Soft Clip", 2u },
                                                 { delay, "Duck Free", 0u },
                                                 { utility, "Latch", 2u },
                                                 { utility, "Pan", 0u } })
    {
        bench.showEffect (kind, typeNamed (kind, type));
        // Within this table a single drop box occurs for Glitch alone, so the count doubles as the
        // flag. There the button itself is hidden and the left box has graphsOnly set; the next
        // case, with two boxes, must find both reversed.
        const auto isGlitch = dropBoxes == 1;
        EXPECT_EQ (findAll<DropBox> (bench.button (1)).size(), dropBoxes) << type;
        EXPECT_EQ (bench.button (1).button.isVisible(), ! isGlitch) << type;
        EXPECT_EQ (bench.button (1).dropLeft.graphsOnly, isGlitch) << type;
    }
}

TEST (InletPage, ButtonsAndKeysStepThroughTheTypesAndWrap)
{
    InletBench bench;

    for (const auto kind : allEffectKinds)
    {
        SCOPED_TRACE (EffectDescription::of (kind).name);
        const auto last = EffectDescription::of (kind).getAllTypeNames().size() - 1;
        // Each kind keeps its type in a parameter of its own, so the id depends on the kind under
        // test. The value is read anew at each call.
        const auto type = [&] { return bench.rig.state()[bench.slot.variantId (kind)].getInt(); };

        const auto typeAfter = [&] (const char* key)
        {
            bench.user.type (bench, key);
            return type();
        };

        // Starting from type 0 makes both buttons cross the end of the list: "<" goes from 0 to
        // the last type, and ">" from there back to 0.
        bench.showEffect (kind, 0);
        bench.clickButton ("<");
        EXPECT_EQ (type(), last);
        bench.clickButton (">");
        EXPECT_EQ (type(), 0);
        EXPECT_EQ (bench.helpLine(), kind == delay ? "Adjust the warble in the delay line." : "");

        // The keys must reach the page from a knob too, and never the effect selector.
        juce::Component::unfocusAllComponents();
        bench.user.click (bench.slider (1).knob);
        // For delay and reverb the up and down keys must leave the type at 0. For the other kinds,
        // up wraps to the last type and down returns to 0.
        const auto takesKeys = kind != delay && kind != reverb;
        EXPECT_EQ (typeAfter ("cursor up"), takesKeys ? last : 0);
        EXPECT_EQ (typeAfter ("cursor down"), 0);
        // A plain step down from 0 would give 1, so staying at 0 shows that the key is not taken
        // with shift held.
        EXPECT_EQ (typeAfter ("shift + cursor down"), 0);
        // Right and left work for utility alone, and right is the backward step: it goes from 0 to
        // the last type, and left returns.
        EXPECT_EQ (typeAfter ("cursor right"), kind == utility ? last : 0);
        EXPECT_EQ (typeAfter ("cursor left"), 0);
        // A key that reached the effect selector would change the kind, and the checks after it
        // would read a parameter that is no longer shown. Hence the test ends here on a failure.
        ASSERT_EQ (bench.inlet.getEffectKind(), kind);

        bench.typeSelector().grabKeyboardFocus();
        EXPECT_EQ (typeAfter ("cursor up"), takesKeys ? last : 0);
    }
}

TEST (InletPage, MenusGroupTheirTypes)
{
    InletBench bench;

    for (const auto& [kind, expected] :
         { std::pair { filter, "Classics 17, Equalizers 7, Multimode 21" },
           { flanger, "Phasers 10, Combs 12, Flangers 12" },
           { saturator, "Traditional 3, Rectify 4, Fold 2" },
           { bitcrush, "Decimator I 10, Decimator II 10, Decimator III 10" },
           { delay, "Traditional 4, Multi-tap 4, LoFi 4, Duck 4, Diffuse 4, Miscellaneous 5" },
           { reverb, "" } })
    {
        bench.showEffect (kind, 0);
        juce::StringArray groups;

        // The iterator stays on the top level of the menu. Types that stand there directly have no
        // submenu and are skipped, which is why reverb gives an empty text.
        for (juce::PopupMenu::MenuItemIterator items (*bench.typeSelector().getRootMenu()); items.next();)
            if (const auto& item = items.getItem(); item.subMenu != nullptr)
                groups.add (item.text + " " + juce::String (item.subMenu->getNumItems()));

        EXPECT_EQ (groups.joinIntoString (", "), expected);
    }
}

TEST (InletPage, HoveringExplainsEachPart)
{
    InletBench bench;

    const auto helpOver = [&] (juce::Component& component)
    {
        bench.user.moveTo (component);
        return bench.helpLine();
    };

    bench.showEffect (bitcrush, typeNamed (bitcrush, "Decimator Wide II"));
    EXPECT_EQ (helpOver (bench.typeSelector()), "Decimator II is aliasing with reduced bits with width.");
    EXPECT_EQ (helpOver (bench.effectSelector()), "The current inlet effect.");
    // The two step buttons are told apart by their order in the page: index 0 steps back, index 1
    // forward.
    EXPECT_EQ (helpOver (find<juce::TextButton> (bench.page(), 0)), "Scroll to the previous bitcrusher filter.");
    EXPECT_EQ (helpOver (find<juce::TextButton> (bench.page(), 1)), "Scroll to the next bitcrusher filter.");
    EXPECT_EQ (helpOver (find<EffectViewer> (bench.page())), "Visualize hint to the bitcrusher.");

    bench.showEffect (delay, typeNamed (delay, "Duck Dotted"));
    EXPECT_EQ (helpOver (bench.typeSelector()), "Ducks the delay on time and the delay is in dotted mode.");
    EXPECT_EQ (helpOver (bench.button (2).button), "Add a wideness to the delay.");

    bench.showEffect (flanger, typeNamed (flanger, "FP"));
    // The text itself is not checked here. The hover comes first so that the title below is read
    // after the pointer has been on the type selector.
    helpOver (bench.typeSelector());
    EXPECT_EQ (bench.slider (1).getTitle(), "Length");
}

TEST (InletPage, AMovingSliderPostsItsValue)
{
    // The texts cut their numbers off and do not round them: 0.123 of 12 dB is 1.476 and reads
    // "1.47 dB gain.", and a resonance of 0.999 reads 99%. The ranges of the filter are multiples
    // of its cutoff, such as 1.75 * 648.074 = 1134.13 Hz for "LH 6" with its second slider at 1.
    struct Case
    {
        EffectKind kind;
        const char* type;
        // Counted from 1, as in InletBench::slider.
        int slider;
        float value;
        const char* text;
    };

    // The filter's pages are opened with the cutoff at 20 Hz * sqrt (1050) = 648.074 Hz.
    const Case cases[] {
        { filter, "LP 12", 1, 1.0f, "21000Hz cutoff." },
        { filter, "LP 12", 2, 0.7f, "70% resonance." },
        { filter, "LP 12", 3, 0.25f, "75% left / 25% right." },
        { filter, "LP 12", 4, 1.0f, "0 dB volume." },
        { filter, "LP 12", 4, 0.0f, "-inf  dB volume." },
        { filter, "LP 12", 6, 1.0f, "0% dry / 100% wet." },
        { filter, "LDR BP 24", 5, 0.123f, "1.47 dB gain." },
        { filter, "Low shelf", 5, 1.0f, "-12 dB shelf." },
        { filter, "Peak", 5, 0.75f, "6 dB." },
        { filter, "BW BP 48", 2, 0.5f, "561.249 Hz bandwidth range." },
        { filter, "LH 6", 2, 1.0f, "1134.13Hz Range." },
        { filter, "LH 12", 5, 1.0f, "1004.51Hz Range." },
        { filter, "PN 12", 5, 0.25f, "-6dB" },
        { filter, "BN 12", 5, 1.0f, "291.633Hz" },
        { filter, "NN 12", 5, 1.0f, "1438.17Hz " },
        { filter, "L/P/H 12", 5, 0.5f, "1166.53Hz" },
        { filter, "L/P/H 24", 5, 0.5f, "1004.51Hz" },
        { flanger, "P2", 1, 0.0f, "20hz cutoff." },
        { flanger, "P2", 2, 0.5f, "47% feedback." },
        { flanger, "CPLP", 5, 1.0f, "95% resonance." },
        { saturator, "Soft Clip", 1, 0.123f, "4.42 dB gain." },
        { bitcrush, "Decimator I", 1, 0.25f, "75% reduction in sample rate." },
        { bitcrush, "Decimator LP II", 2, 0.999f, "99% resonance." },
        { bitcrush, "Decimator Mesh LP III", 2, 0.5f, "50% warp." },
        { delay, "Duck Free", 1, 0.5f, "1.25 seconds" },
        { delay, "Duck Fixed", 1, 0.5f, "1/4 beat" },
        { delay, "Lo-Fi Triple", 1, 1.0f, "8T" },
        { delay, "Diffuse Dotted", 1, 0.0f, "1/64." },
        { delay, "Duck Free", 2, 1.0f, "95% feedback" },
        { delay, "Duck Free", 4, 0.0f, "21000Hz roll-off" },
        { delay, "Lo-Fi Free", 5, 0.5f, "0.49% sample reduction" },
        { delay, "Multi-Tap Fixed", 5, 0.5f, "50% tap feedback" },
        { delay, "Doubler", 1, 0.5f, "15.5ms" },
        { delay, "Doubler", 2, 0.5f, "13ms" },
        { delay, "Slapback Warble", 1, 1.0f, "150ms" },
        { delay, "Slapback", 2, 1.0f, "200ms" },
        { delay, "Vibrato", 1, 1.0f, "130ms" },
        { delay, "Vibrato", 4, 0.5f, "5Hz" },
        { delay, "Tremolo", 4, 0.5f, "13Hz" },
        { reverb, "Canyon Verb", 1, 0.5f, "60m." },
        { reverb, "Verb Room", 2, 1.0f, "40Hz." },
        { reverb, "Verb Room", 4, 0.5f, "-30 dB volume." },
        { reverb, "Verb Room", 5, 0.2f, "0.62s." },
        { reverb, "Tile Room", 5, 0.0f, "0.1s." },
        { utility, "Volume", 1, 1.0f, "12dB volume gain." },
        { utility, "Volume", 1, 0.5f, "as before" },
        { utility, "Volume", 1, 0.4375f, "-7.5dB volume reduced." },
        { utility, "Volume", 1, 0.0f, "-inf dB volume reduced." },
        { utility, "Pan", 1, 0.0f, "100% to the left." },
        { utility, "Pan", 1, 0.5f, "0% to the right." },
        { utility, "Stereoizer", 1, 1.0f, "200%  stereo width." },
        { utility, "Frequency Shifter", 1, 0.0f, "-1000c frequency shift." },
        { utility, "Latch", 1, 0.5f, "1/8 beats before repeat." },
        { utility, "Glitch", 2, 0.25f, "75% dry / 25% wet." },
    };

    InletBench bench;
    // The cutoff is set before the update, so that the filter's page takes it up. The texts given
    // in Hz for ranges depend on it, and another value here would change them all.
    bench.rig.set (BindableIds::slotSlider (bench.slot, 0).value, 0.5f);
    bench.inlet.updateForSelectedEffect();

    for (const auto& [kind, type, slider, value, text] : cases)
    {
        const auto id = BindableIds::slotSlider (bench.slot, slider - 1).value;
        // No case uses 0.3, so the automated value is always a real change. It is set ahead of
        // showEffect, whose checkWatchers deals with it before the help line is overwritten below.
        bench.rig.set (id, 0.3f);
        bench.showEffect (kind, typeNamed (kind, type));
        // A marker that no control posts. A slider that stays silent leaves it in place, which is
        // what "Volume" at 0.5 is expected to do; in the other cases it makes a missing text fail.
        bench.context.modulation.helpText = "as before";

        bench.automate (id, value);
        EXPECT_EQ (bench.helpLine(), text) << type << ", slider " << slider;
    }
}

TEST (InletLayout, PlacesControlsByTheSizeOfTheAreaAlone)
{
    std::array<juce::Component, 6> controls;
    const auto pointers = makeArray<6> ([&] (int i) { return &controls[static_cast<size_t> (i)]; });

    // A dash stands for a hidden control: five leaves out the fifth, four the second and fifth,
    // and two the last four. The same components go through all the layouts, so the step from four
    // to two also checks that the second is shown again.
    for (const auto& [layout, expected] :
         { std::pair { ControlLayout::six, "9,80 108,80 207,80 9,144 108,144 207,144" },
           { ControlLayout::five, "9,80 108,80 207,80 60,144 - 159,144" },
           { ControlLayout::four, "60,80 - 159,80 60,144 - 159,144" },
           { ControlLayout::two, "60,98 159,98 - - - -" } })
    {
        // The origin of (7, 9) is there to be ignored. With six controls the columns run from 9 to
        // 207 + 84 = 291, which is centred on 150, half the width, and not on 157.
        InletLayout::layoutControls (pointers, { 7, 9, 300, 200 }, layout);
        juce::StringArray places;

        for (const auto& control : controls)
            places.add (control.isVisible() ? control.getPosition().toString().removeCharacters (" ") : "-");

        EXPECT_EQ (places.joinIntoString (" "), expected);
        // The size is the same in each layout. At 126 the controls are taller than the distance
        // between rows, 144 - 80 = 64, so the bounds of two rows overlap.
        EXPECT_EQ (controls[0].getLocalBounds(), juce::Rectangle (84, 126));
    }

    InletLayout::layoutHeaderRow (controls[0], controls[1], controls[2], { 300, 200 });
    EXPECT_EQ (controls[0].getBounds(), juce::Rectangle (0, 40, 240, 16));
    EXPECT_EQ (controls[2].getBounds(), juce::Rectangle (270, 40, 30, 16));
}
