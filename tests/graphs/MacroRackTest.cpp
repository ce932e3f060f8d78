/*
 * Tests the rack of macro knobs, mostly the names on their labels: how a name typed, pasted or
 * restored reaches the label, the stored state, the project data and the preset files. Tests write
 * names through the label's own text editor or its text, then read them back from the label or
 * from a snapshot of the state. A restore changes the state at once, but the labels follow when
 * checkWatchers runs, so tests call it before they look. The last two tests turn a knob and bind
 * one macro to another by dragging.
 */
#include "graphs/MacroRackComponent.h"
#include "support/ParagraphSeparators.h"
#include "support/Utf32.h"
#include "support/Window.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Korvanth;
using namespace Korvanth::Testing;

namespace
{
// The bench is a base class, so its context exists before the rack is built and outlives it.
struct MacroRack : testing::Test, Bench
{
    MacroRack()
    {
        addAndMakeVisible (rack);
        rack.setBounds (0, 0, 700, 120);
        show (*this, 700, 400);
    }

    juce::Label& label (size_t macro) { return Testing::find<juce::Label> (rack, macro); }

    // A failed assertion leaves this helper but not the test that called it. The label deletes its
    // editor when editing ends, so the pointer must not be used after the wait.
    void rename (size_t macro, const juce::String& name)
    {
        user.doubleClick (label (macro));
        auto* editor = label (macro).getCurrentTextEditor();
        ASSERT_NE (editor, nullptr);
        editor->setText (name);
        editor->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        ASSERT_TRUE (runMessageLoopUntil ([&] { return ! label (macro).isBeingEdited(); }));
    }

    MacroRackComponent rack { context };
};
} // namespace

TEST_F (MacroRack, LabelsComeBackWithAStateRestoredOnAnotherThread)
{
    // A label has no entry in the state until it is renamed. Three renames of two labels therefore
    // add two entries: the second name of macro 1 replaces the first, and an empty name is stored
    // like any other.
    const auto childrenBefore = rig.state().snapshot().getNumChildren();
    rename (1, "First try");
    rename (1, "Wobble <&>");
    rename (4, "");

    rig.state().undo(); // a name is no part of the history
    EXPECT_EQ (label (1).getText(), "Wobble <&>");

    const auto tree = rig.state().snapshot();
    EXPECT_EQ (tree.getNumChildren(), childrenBefore + 2);
    // Ids count from one, so the label at index 1 is M2. The name holds characters that XML has to
    // escape.
    EXPECT_EQ (tree.getChildWithProperty ("id", "M2.LBL")["M2.LBL"].toString(), "Wobble <&>");

    juce::MemoryBlock saved;
    rig.processor->getStateInformation (saved);
    // Macro 0 had no stored name when the state was saved, so the restore has to take "Later" away
    // again and show the default.
    rename (0, "Later");
    rename (1, "Later");
    rename (4, "Later");

    std::thread ([&] { rig.processor->setStateInformation (saved.getData(), static_cast<int> (saved.getSize())); })
        .join();
    // The restore has finished on the other thread, yet the label must not change until this
    // thread checks the watchers.
    EXPECT_EQ (label (1).getText(), "Later");

    context.checkWatchers();
    EXPECT_EQ (label (0).getText(), "Macro 1");
    EXPECT_EQ (label (1).getText(), "Wobble <&>");
    EXPECT_EQ (label (4).getText(), "");
}

TEST_F (MacroRack, LabelsTravelWithAPresetAndReachANewEditor)
{
    auto& presets = rig.processor->getPresetManager();
    rename (2, "Air");
    ASSERT_TRUE (presets.savePreset (presets.getSaveFolder().getChildFile ("Named.rvl")));
    rename (2, "Later");

    ASSERT_TRUE (presets.loadPreset ("Named"));
    context.checkWatchers();
    EXPECT_EQ (label (2).getText(), "Air");

    // A rack built after the load has to read the stored name by itself, with no check of the
    // watchers.
    MacroRackComponent reopened (context);
    EXPECT_EQ (Testing::find<juce::Label> (reopened, 2).getText(), "Air");
}

TEST_F (MacroRack, AnEmojiInTwoHalvesComesBackWithTheProjectAndThePreset)
{
    // Windows hands the label's editor one key press for each UTF-16 half. The test machine's fonts can draw this
    // emoji.
    const std::u32string typed = U"Air \xd83d\xde00\xd83d";
    label (0).setText (fromUtf32 (typed), juce::sendNotificationSync);

    // The first two halves join into one emoji, U+1F600. The third has no partner and becomes
    // U+FFFD, the replacement character, as UTF-8 cannot hold half a pair.
    const juce::String expected = juce::CharPointer_UTF8 ("Air \xf0\x9f\x98\x80\xef\xbf\xbd");
    EXPECT_EQ (label (0).getText(), expected);

    auto& presets = rig.processor->getPresetManager();
    ASSERT_TRUE (presets.savePreset (presets.getSaveFolder().getChildFile ("Emoji.rvl")));
    juce::MemoryBlock saved;
    rig.processor->getStateInformation (saved);

    // Renaming before each restore makes sure that the expected text comes from the saved data and
    // is not left over.
    rename (0, "Later");
    rig.processor->setStateInformation (saved.getData(), static_cast<int> (saved.getSize()));
    context.checkWatchers();
    EXPECT_EQ (label (0).getText(), expected);

    rename (0, "Later");
    ASSERT_TRUE (presets.loadPreset ("Emoji"));
    context.checkWatchers();
    EXPECT_EQ (label (0).getText(), expected);
}

TEST_F (MacroRack, ANameStopsAtItsLengthWhenTypedOrPastedAndWhenRestored)
{
    // Repeats the pair count times, twice the length needed, then cuts: 3 gives "aba".
    const auto letters = [] (int count) { return juce::String::repeatedString ("ab", count).substring (0, count); };
    const auto storedName = [&] { return rig.state().snapshot().getChildWithProperty ("id", "M3.LBL")["M3.LBL"]; };

    // Pasting is inserting at the caret; typing is that too, a key at a time.
    user.doubleClick (label (2));
    auto* editor = label (2).getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    editor->insertTextAtCaret (letters (1'000'000));
    // The name is full at 64 characters, so this key must neither be added nor push out another.
    editor->insertTextAtCaret ("z");
    editor->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    ASSERT_TRUE (runMessageLoopUntil ([&] { return ! label (2).isBeingEdited(); }));

    EXPECT_EQ (label (2).getText(), letters (64));
    EXPECT_EQ (storedName(), letters (64));

    // A longer name from elsewhere keeps its beginning, and shows just that.
    const auto state = [&] (const juce::String& name)
    {
        // Builds the project data by hand, because the editor would cut the name before it could
        // be saved. The letters need no escaping in XML.
        juce::MemoryBlock data;
        juce::AudioProcessor::copyXmlToBinary (
            *juce::parseXML ("<valuetree><PARAM id=\"M3.LBL\" M3.LBL=\"" + name + "\"/></valuetree>"), data);
        return data;
    };

    // 65 is the shortest length that has to be cut.
    for (const auto& name : { letters (65), letters (1'000'000) })
    {
        // Without this the second round would pass on the name left by the first.
        rename (2, "Short");
        const auto data = state (name);
        rig.processor->setStateInformation (data.getData(), static_cast<int> (data.getSize()));
        context.checkWatchers();
        EXPECT_EQ (label (2).getText(), letters (64)) << name.length();
    }
}

TEST_F (MacroRack, ANameTypedOrPastedIsDrawnWithASpaceForEachParagraphSeparator)
{
    const auto storedName = [&] { return rig.state().snapshot().getChildWithProperty ("id", "M4.LBL")["M4.LBL"]; };

    // JUCE's editor drew such a text as it was inserted, and read past a block of memory. A key gives no control.
    const std::u32string before = U"\u200e\u200f\u202a\u202b\u202c\u202d\u202e", after = U"\u2066\u2067\u2068\u2069";
    std::vector<std::pair<std::u32string, bool>> inputs;

    for (const auto separator : paragraphSeparators)
        inputs.emplace_back (before + separator + after, false);

    // The flag means that the text goes in key by key instead of in one insertion.
    for (const auto separator : { U'\u0085', U'\u2029' })
        inputs.emplace_back (U"A" + std::u32string (1, separator) + U"Z", true);

    for (const auto& [input, isTyped] : inputs)
    {
        SCOPED_TRACE (fromUtf32 (input).toStdString());
        user.doubleClick (label (3));
        auto* editor = label (3).getCurrentTextEditor();
        ASSERT_NE (editor, nullptr);

        if (isTyped)
            for (const auto c : input)
                editor->keyPressed (juce::KeyPress (0, {}, static_cast<juce::juce_wchar> (c)));
        else
            editor->insertTextAtCaret (fromUtf32 (input));

        EXPECT_EQ (editor->getText(), fromUtf32 (withSpacesForSeparators (input)));
        // The picture is not compared: it makes the text be drawn, here in the open editor and
        // below in the closed label.
        picture (rack);
        editor->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        ASSERT_TRUE (runMessageLoopUntil ([&] { return ! label (3).isBeingEdited(); }));
        picture (rack);

        EXPECT_EQ (label (3).getText(), fromUtf32 (withSpacesForSeparators (input)));
        EXPECT_EQ (storedName(), fromUtf32 (withSpacesForSeparators (input)));
    }
}

TEST_F (MacroRack, AKnobTurnsItsMacroAndTellsTheValue)
{
    const Spot knob (Testing::find<juce::Slider> (rack, 3));
    user.press (knob);
    // Down lowers the value. The help text is read while the button is still held, since it has to
    // follow the drag.
    user.dragTo (knob.movedBy (0, 225));

    EXPECT_FLOAT_EQ (rig.get (BindableIds::macro (3).value), 0.25f);
    EXPECT_EQ (rig.context().helpText, "25% ");
    user.release();
}

TEST_F (MacroRack, AMacroBindsToAnotherButNotToItself)
{
    auto& handle = Testing::find<Envelop> (rack, 1);

    for (const auto macro : { 0, 1 })
        user.drag (handle, Testing::find<BindableSliderComponent> (rack, static_cast<size_t> (macro)).dropLeft);

    // Sources are numbered with the twelve LFOs first, so macro index 1 is 12 + 1 = 13. The drop
    // on its own knob leaves -1, which means unbound.
    EXPECT_EQ (rig.get (BindableIds::macro (0).sides[0].source), 13.0f);
    EXPECT_EQ (rig.get (BindableIds::macro (1).sides[0].source), -1.0f);
}
