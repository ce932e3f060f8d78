/*
 * Drives the preset bar of an open editor by mouse, menu and scripted save dialog, over a folder
 * of real preset files. A second processor writes presets that differ in their master volume, so a
 * test learns which file was loaded by reading that one parameter, and which name is shown from
 * the combo box. Loads and menu rebuilds may finish only when messages are handled, which is why
 * many steps run the message loop before they check or go on.
 */
#include "OpenEditor.h"
#include "support/FolderReads.h"
#include "support/ParagraphSeparators.h"
#include "support/Utf32.h"

namespace Korvanth::Testing
{
namespace
{
constexpr auto volumeId = InletMETADefinitions::masterVolumeId;

/** Presets are told apart by their master volume. */
struct PresetBar : OpenEditor
{
    PresetBar()
    {
        // A processor of its own writes the files, so that the one under test still has its
        // default volume and no preset selected.
        Rig author;

        for (const auto& [path, level] :
             { std::pair { "Bass/Deep.rvl", -10 }, { "Leads/Saw.rvl", -20 }, { "Loose.rvl", -30 } })
        {
            author.set (volumeId, level);
            folder.getChildFile (path).getParentDirectory().createDirectory();
            EXPECT_TRUE (author.processor->getPresetManager().savePreset (folder.getChildFile (path)));
        }

        // Opened last, when the three files are already in the folder.
        open();
    }

    juce::ComboBox& menu() { return find<juce::ComboBox> (find<PresetsContainer> (*editor)); }
    int volume() { return juce::roundToInt (rig.get (volumeId)); }

    // Presses the save button with the dialog's answer given in advance; an empty path stands for
    // a cancelled dialog. The setter puts the former answer back on return, so the answer serves
    // only a dialog that asks during onClick.
    void saveAs (const juce::String& path)
    {
        const juce::ScopedValueSetter<decltype (PresetSaveDialog::scriptedAnswer)> answer (
            PresetSaveDialog::scriptedAnswer,
            [&] (const juce::File& start) { return path.isEmpty() ? juce::File() : start.getChildFile (path); });

        // A real answer comes after the mouse has been released, which posts the button's help.
        auto& button = dynamic_cast<juce::Button&> (control ("PRST.ID.SVE"));
        user.moveTo (button);
        button.onClick();
    }

    // Initialised from the base's rig, and before the constructor's body, which already writes
    // into this folder.
    const juce::File folder = rig.processor->getPresetManager().getSaveFolder();
};

TEST_F (PresetBar, MenuGroupsPresetsByFolderAndLoadsTheOnePicked)
{
    // The iterator goes into sub-menus, so each folder's title is followed by its presets. Files
    // that lie in no folder come last, under "Misc.".
    juce::StringArray entries;

    for (juce::PopupMenu::MenuItemIterator entry (*menu().getRootMenu(), true); entry.next();)
        entries.add (entry.getItem().text);

    EXPECT_EQ (entries.joinIntoString (" "), "Bass Deep Leads Saw Misc. Loose");
    EXPECT_EQ (menu().getText(), "");

    // Item ids count presets only, not folder titles: 1 is Deep, 2 is Saw and 3 is Loose.
    user.pick (menu(), 2);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return volume() == -20; }));
    EXPECT_EQ (menu().getText(), "Saw");

    // Picking the preset that is selected takes back the edits made since.
    rig.set (volumeId, 6);
    user.pick (menu(), 2);
    EXPECT_EQ (volume(), -20);
    EXPECT_EQ (menu().getText(), "Saw");
}

TEST_F (PresetBar, EachPickFromTheMenuFlipsTheStoredFlag)
{
    // The second pick repeats item 1 and must flip the flag all the same. The check also compares
    // the type, so a stored 1 would not pass for true.
    for (const auto& [item, flag] : { std::pair { 1, true }, { 1, false }, { 3, true } })
    {
        user.pick (menu(), item);
        EXPECT_TRUE (rig.state().snapshot()["PRST.CHNG"].equalsWithSameType (flag)) << item;
    }
}

TEST_F (PresetBar, ArrowsWrapAroundAndStepOverADamagedFile)
{
    // Sorts before Saw, so it lies between Deep and Saw and is met from both sides by the steps
    // below.
    ASSERT_TRUE (folder.getChildFile ("Leads/Broken.rvl").replaceWithText ("<valuetree"));

    // Nothing is selected at first, so "previous" starts from the end of the list, at Loose;
    // "next" then wraps round to Deep.
    const std::tuple<const char*, const char*, int> steps[] { { "PRST.ID.PRV", "Loose", -30 },
                                                              { "PRST.ID.NXT", "Deep", -10 },
                                                              { "PRST.ID.NXT", "Saw", -20 },
                                                              { "PRST.ID.PRV", "Deep", -10 },
                                                              { "PRST.ID.PRV", "Loose", -30 } };

    for (const auto& [button, name, level] : steps)
    {
        user.click (control (button));
        EXPECT_EQ (menu().getText(), name);
        EXPECT_EQ (volume(), level) << name;
    }
}

TEST_F (PresetBar, AStepReadsTheFoldersAsOftenPastManyDamagedFilesAsPastOne)
{
    // The folder sorts first, so that each step passes all of its files: first the next, then the previous.
    const auto damaged = folder.getChildFile ("Attic");
    const std::tuple<const char*, int, const char*> steps[] { { "PRST.ID.NXT", 1, "Deep" },
                                                              { "PRST.ID.PRV", 30, "Loose" } };
    std::vector<int> reads;
    ASSERT_TRUE (damaged.createDirectory());

    for (const auto& [button, count, name] : steps)
    {
        // The second round writes file 0 again and adds 29 more, so the step back from Deep passes
        // 30 damaged files before it wraps to Loose.
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE (damaged.getChildFile ("Foreign " + juce::String (i) + ".rvl").replaceWithText ("<patch/>"));

        reads.push_back (countFolderReads ([&] { user.click (control (button)); }));
        EXPECT_EQ (menu().getText(), name);
    }

    // Shows that the counter saw reads at all; two zeros would make the comparison below pass
    // without meaning.
    EXPECT_GT (reads[0], 0);
    EXPECT_EQ (reads[1], reads[0]);
}

// Presets are found by name but stepped through by position. If a step looked up its place by
// name, it would go from the second Twin back to the first and never get to Loose.
TEST_F (PresetBar, ArrowsAndMenuReachEveryPresetPastANameInTwoFolders)
{
    // The list becomes Deep, Twin, Saw, Twin, Loose; both twins load the first, which has the volume -5.
    Rig author;

    for (const auto& [path, level] : { std::pair { "Bass/Twin.rvl", -5 }, { "Leads/Twin.rvl", -15 } })
    {
        author.set (volumeId, level);
        ASSERT_TRUE (author.processor->getPresetManager().savePreset (folder.getChildFile (path)));
    }

    open();

    for (const auto& [level, item] : { std::pair { -10, 1 }, { -5, 2 }, { -20, 3 }, { -5, 4 }, { -30, 5 }, { -10, 1 } })
    {
        user.click (control ("PRST.ID.NXT"));
        EXPECT_EQ (volume(), level) << item;
        EXPECT_EQ (menu().getSelectedId(), item);
    }

    user.pick (menu(), 4);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return menu().getSelectedId() == 4; }));
    // Leaves time for a late update of the menu, which could move the selection to the first Twin,
    // item 2.
    runMessageLoop (100);
    EXPECT_EQ (menu().getSelectedId(), 4);
    user.click (control ("PRST.ID.NXT"));
    // From item 4 the next is Loose. From item 2 it would have been Saw, at -20.
    EXPECT_EQ (volume(), -30);

    user.click (control ("PRST.ID.PRV"));
    user.click (control ("PRST.ID.PRV"));
    // Two steps back from item 5 pass item 4 and end on item 3, Saw.
    EXPECT_EQ (volume(), -20);
}

TEST_F (PresetBar, DrawsAndLoadsFilesAndAFolderNamedWithParagraphSeparatorsAsWithSpaces)
{
    // Marks of direction about a separator made JUCE's shaper read past its levels, as the box or its menu drew a name.
    const std::u32string before = U"\u200e\u200f\u202a\u202b\u202c\u202d\u202e", after = U"\u2066\u2067\u2068\u2069";
    const auto oddFolder = fromUtf32 (U"Odd" + before + U"\u2029" + after);
    Rig author;
    juce::StringArray names;
    ASSERT_TRUE (folder.getChildFile (oddFolder).createDirectory());

    for (const auto separator : paragraphSeparators)
    {
        // The leading digit keeps the names distinct once their separators are shown as spaces,
        // and sorts the files in the order of their volumes: file 0 has -1, file 1 has -2.
        const auto name = std::u32string (1, static_cast<char32_t> (U'0' + names.size())) + before + separator + after;
        author.set (volumeId, -1 - names.size());
        ASSERT_TRUE (author.processor->getPresetManager().savePreset (
            folder.getChildFile (oddFolder + "/" + fromUtf32 (name) + ".rvl")));
        names.add (fromUtf32 (withSpacesForSeparators (name)));
    }

    open();

    // Menus open as windows of their own on the desktop, so a picture of the editor alone would
    // leave them out.
    const auto drawEveryWindow = []
    {
        for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
            picture (*juce::Desktop::getInstance().getComponent (i));
    };
    // Needs an open menu, as it uses the modal component without a check.
    const auto press = [] (const char* key)
    { juce::Component::getCurrentlyModalComponent()->keyPressed (juce::KeyPress::createFromDescription (key)); };

    // Not recursive, unlike the walk in the first test: only the folders' titles are visited.
    juce::PopupMenu::MenuItemIterator root (*menu().getRootMenu());

    for (const auto* title : { "Bass", "Leads" })
        EXPECT_TRUE (root.next() && root.getItem().text == title);

    EXPECT_TRUE (root.next() && root.getItem().text == fromUtf32 (U"Odd" + before + U" " + after));

    // The menu, and the odd folder's sub-menu, the third.
    user.click (menu());
    ASSERT_TRUE (runMessageLoopUntil ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; }));
    drawEveryWindow();

    for (const auto* key : { "cursor down", "cursor down", "cursor down", "cursor right" })
        press (key);

    drawEveryWindow();
    // One escape may close no more than the sub-menu, so it is pressed until the whole menu is
    // gone.
    ASSERT_TRUE (runMessageLoopUntil (
        [&]
        {
            if (juce::Component::getCurrentlyModalComponent() != nullptr)
                press ("escape");

            return ! menu().isPopupActive();
        }));

    // Deep and Saw are items 1 and 2, so the odd folder's first preset is item 3.
    user.pick (menu(), 3);

    for (int i = 0; i < names.size(); ++i)
    {
        EXPECT_EQ (volume(), -1 - i);
        EXPECT_EQ (menu().getText(), names[i]);
        picture (*editor);
        user.click (control ("PRST.ID.NXT"));
    }
}

TEST_F (PresetBar, PickingAVanishedPresetKeepsTheSoundAndItsName)
{
    user.click (control ("PRST.ID.NXT"));
    runMessageLoop (100); // the menu is rebuilt after the load
    // Deleted only after the rebuild, so that the menu still offers the file as item 3.
    ASSERT_TRUE (folder.getChildFile ("Loose.rvl").deleteFile());

    user.pick (menu(), 3);

    EXPECT_EQ (menu().getText(), "Deep");
    EXPECT_EQ (volume(), -10);
}

TEST_F (PresetBar, SavingAddsTheExtensionAndNeverLoadsANamesake)
{
    rig.set (volumeId, 6);

    // The ".5" must not pass for an extension, and a typed ".rvl" must not be doubled. "Deep" goes
    // beside the folders while Bass/Deep.rvl, at -10, has the same name; the volume of 6 shows
    // that it was not loaded.
    for (const auto& [typed, name] :
         { std::pair { "Take 1.5", "Take 1.5" }, { "Mine.rvl", "Mine" }, { "Deep", "Deep" } })
    {
        saveAs (typed);
        runMessageLoop (50);

        EXPECT_TRUE (folder.getChildFile (juce::String (name) + ".rvl").existsAsFile()) << typed;
        EXPECT_EQ (menu().getText(), name);
        EXPECT_EQ (volume(), 6);
    }
}

TEST_F (PresetBar, AFailedSaveWarnsInRedAndACancelledOneDoesNothing)
{
    saveAs ({});
    EXPECT_TRUE (helpLineShows ("Save the preset."));
    EXPECT_EQ (menu().getNumItems(), 3);

    // Loose.rvl is a file, so nothing can be created below it and the save has to fail.
    saveAs ("Loose.rvl/Below a file");
    EXPECT_TRUE (helpLineShows ("Warning: could not save the preset.", juce::Colours::red));
    EXPECT_EQ (menu().getText(), "");
}

TEST_F (PresetBar, TheWarningOfAFailedSaveStaysToBeReadAndDoesNotReturn)
{
    const auto barItself = Spot::within (find<PresetsContainer> (*editor), 0.05f, 0.5f);
    saveAs ("Loose.rvl/Below a file");
    const auto savedAt = juce::Time::getMillisecondCounter();

    for (const auto& spot : { barItself, Spot (control ("PRST.ID.NXT")), barItself })
    {
        user.moveTo (spot);
        runMessageLoop (100);
        EXPECT_TRUE (helpLineShows ("Warning: could not save the preset.", juce::Colours::red));
    }

    // On a slow machine the warning could have run out during the moves above; this tells that
    // case from a real failure.
    ASSERT_LT (juce::Time::getMillisecondCounter() - savedAt, HelpMessage::lastingWarningMs);
    runMessageLoop (static_cast<int> (HelpMessage::lastingWarningMs));

    user.moveTo (control ("PRST.ID.NXT"));
    EXPECT_TRUE (helpLineShows ("Selects the next preset."));
    // The bar's own area has no help to show, so the last text stays; the warning must not come
    // back in its place.
    user.moveTo (barItself);
    EXPECT_TRUE (helpLineShows ("Selects the next preset."));
}

TEST_F (PresetBar, ShowsTheNameOfARestoredStateWithoutLoadingItsFile)
{
    user.click (control ("PRST.ID.NXT"));
    // The state now holds the name Deep with a volume of 6, while the file has -10. Only a load of
    // the file could bring -10 back.
    rig.set (volumeId, 6);
    juce::MemoryBlock project;
    rig.processor->getStateInformation (project);
    user.click (control ("PRST.ID.NXT"));

    rig.processor->setStateInformation (project.getData(), static_cast<int> (project.getSize()));
    EXPECT_TRUE (runMessageLoopUntil ([&] { return menu().getText() == "Deep"; }));

    open();
    EXPECT_EQ (menu().getText(), "Deep");
    EXPECT_EQ (volume(), 6);
}

TEST_F (PresetBar, LoadingKeepsTheWindowsSize)
{
    editor->setSize (980, 605);
    user.click (control ("PRST.ID.NXT"));
    // A new editor takes the size that the processor remembers, so this shows whether the load has
    // replaced it.
    open();

    EXPECT_EQ (editor->getWidth(), 980);
}
} // namespace
} // namespace Korvanth::Testing
