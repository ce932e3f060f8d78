/*
 * Gives the plug-in texts that are malformed, ambiguous or far too long, and checks that it either
 * keeps its patch or takes exactly the one expected. Patches are compared as lists of parameter
 * values. Reader runs many texts through one instance and puts a known patch back whenever a text
 * has changed it. The last test also follows a label and a preset's name, which it reads from the
 * tree of the saved state.
 */
#include "product/MisleadingTexts.h"
#include "product/Outside.h"
#include "support/Repeated.h"

#include <gtest/gtest.h>

using namespace Korvanth::Host;
using namespace Korvanth::Testing;

namespace
{
/** Every parameter's value as the host sees it, but for the wrapper's bypass, which is not the patch's. */
std::vector<float> patchOf (const LoadedPlugin& plugin)
{
    std::vector<float> values;

    // The values stand in the plug-in's own order, so two lists can be compared place by place.
    for (const auto* parameter : plugin->getParameters())
        if (parameter != plugin->getBypassParameter())
            values.push_back (parameter->getValue());

    return values;
}

/** One instance, which is given misleading texts in turn, each over a patch that no text holds. */
class Reader
{
public:
    // The instance first takes the checked patch, only to record it, and then the other one, which
    // it must hold when the first text comes. If the two were equal, a text that was kept could
    // not be told from one that was taken.
    Reader()
    {
        plugin.restoreState (asState ("<valuetree>" + std::string (checkedVolume) + "</valuetree>"));
        checked = patchOf (plugin);
        plugin.restoreState (other);
        before = patchOf (plugin);
        EXPECT_NE (before, checked);
        plugin->prepareToPlay (48000.0, 512);
    }

    /** Whether it took the text. */
    bool expectTakesAsItIsChecked (const MisleadingText& misleading)
    {
        SCOPED_TRACE (misleading.description.toStdString());

        // A text that was refused has left the starting patch in place, so only a text that was
        // taken calls for another restore.
        if (patchOf (plugin) != before)
            plugin.restoreState (other);

        plugin.restoreState (asState (misleading.text));
        const auto after = patchOf (plugin);

        // A patch that is neither of the two, such as one read halfway, fails in each case.
        switch (misleading.expected)
        {
            case MisleadingText::Expected::kept: EXPECT_TRUE (after == before); break;
            case MisleadingText::Expected::checked: EXPECT_TRUE (after == checked); break;
            case MisleadingText::Expected::keptOrChecked: EXPECT_TRUE (after == before || after == checked); break;
        }

        // A silent block of the size that was prepared is played after each text, so that a patch
        // which upsets the processing is noticed with the text that caused it.
        juce::AudioBuffer<float> block (2, 512);
        juce::MidiBuffer midi;
        block.clear();
        plugin->processBlock (block, midi);
        EXPECT_TRUE (std::isfinite (block.getMagnitude (0, block.getNumSamples())));
        // This is told apart from the expectations, so that a caller can count the texts taken
        // even where both outcomes are allowed.
        return after == checked;
    }

private:
    const juce::MemoryBlock other =
        asState (R"(<valuetree><PARAM id="A.HDR.VLM" value="3"/><PARAM id="C0_LSTBX.COUNT" value="2"/></valuetree>)");

    LoadedPlugin plugin;
    std::vector<float> before, checked;
};
} // namespace

TEST (Module, TakesATextOnlyAsAStrictReaderReadsItAndNoneOfFarMoreThanATreeHolds)
{
    Reader reader;

    for (const auto& text : misleadingByHand())
        reader.expectTakesAsItIsChecked (text);
}

TEST (Module, TakesATextWithBrokenCharactersBeforeItsSignsOnlyAsAStrictReaderReadsIt)
{
    Reader reader;
    const auto texts = misleadingAtRandom (300, 20261229);
    // The predicate does the checking as well as the counting, and count_if calls it once for each
    // text.
    const auto taken =
        std::ranges::count_if (texts, [&] (const auto& text) { return reader.expectTakesAsItIsChecked (text); });

    // Some hold only whole characters, and are taken.
    EXPECT_GT (taken, 0);
    // If all were taken, as if none were, the texts would have tried only one side of the
    // decision.
    EXPECT_LT (taken, std::ssize (texts));
}

TEST (Module, KeepsTheBeginningOfALongLabelOrPresetNameAndTakesTheWholePatch)
{
    const auto tree = [] (const std::string& body) { return "<valuetree>" + body + "</valuetree>"; };
    const auto label = [] (const std::string& text) { return R"(<PARAM id="M1.LBL" M1.LBL=")" + text + "\"/>"; };
    const auto presetName = [] (const std::string& text) { return R"(<preset_state CurrentPreset=")" + text + "\"/>"; };
    // These four bytes are one character, U+1F3B8. The cases below write it as &#127928;, or as
    // its two UTF-16 halves, &#55356;&#57272;, which have to be joined again.
    const auto guitars = [] (int count)
    { return juce::String::repeatedString (juce::CharPointer_UTF8 ("\xf0\x9f\x8e\xb8"), count); };

    const std::string checked (checkedVolume);
    // Thirteen times "Bass " is 65 letters. Cut to 64, the text loses its last space and ends in
    // "Bass".
    const auto bass = juce::String::repeatedString ("Bass ", 13).substring (0, 64);

    // The texts that the user typed, in the forms that JUCE writes, and what is kept of them.
    const struct
    {
        std::string description, text;
        bool isTaken;
        // The limits count characters, not bytes: 64 guitars are kept, though they take 256 bytes
        // in UTF-8. A preset's name keeps 255.
        juce::String keptLabel, keptName;
    } cases[] {
        { "a label of a million letters", tree (checked + label (repeated ("Bass ", 200'000))), true, bass, "" },
        { "a label of a million guitars", tree (checked + label (repeated ("&#127928;", 1'000'000))), true,
          guitars (64), "" },
        { "a label of half a million guitars, each in two halves",
          tree (checked + label (repeated ("&#55356;&#57272;", 500'000))), true, guitars (64), "" },
        { "a preset's name of a million letters", tree (checked + presetName (std::string (1'000'000, 'x'))), true, "",
          juce::String::repeatedString ("x", 255) },
        { "a label of 30 million letters, refused for its size", tree (checked + label (std::string (30'000'000, 'a'))),
          false, "Before", "Old" },
    };

    LoadedPlugin plugin;
    plugin.restoreState (asState (tree (checked)));
    const auto checkedPatch = patchOf (plugin);
    // Every case starts with both texts set. A refused text must leave them, while one that is
    // taken must empty whichever it does not mention.
    const auto before = asState (tree (label ("Before") + presetName ("Old")));

    const auto textsIn = [] (const juce::MemoryBlock& state)
    {
        // A property or child that is not there reads as an empty string, so the empty entries in
        // the table also stand for a text that was not saved at all.
        const auto saved = treeOf (state);
        return std::pair (saved.getChildWithProperty ("id", "M1.LBL")["M1.LBL"].toString(),
                          saved.getChildWithName ("preset_state")["CurrentPreset"].toString());
    };

    for (const auto& [description, text, isTaken, keptLabel, keptName] : cases)
    {
        SCOPED_TRACE (description);
        plugin.restoreState (before);
        const auto patchBefore = patchOf (plugin);

        plugin.restoreState (asState (text));
        EXPECT_TRUE (patchOf (plugin) == (isTaken ? checkedPatch : patchBefore));

        const auto saved = plugin.saveState();
        const auto [savedLabel, savedName] = textsIn (saved);
        EXPECT_EQ (savedLabel, keptLabel);
        EXPECT_EQ (savedName, keptName);

        // What the plug-in saved, it takes again as it stands.
        plugin.restoreState (before);
        // The instance has just gone back to "Before" and "Old", so what it saves next comes from
        // this restore. Only in the refused case are the two states' texts the same anyway.
        plugin.restoreState (saved);
        EXPECT_EQ (textsIn (plugin.saveState()), textsIn (saved));
    }
}
