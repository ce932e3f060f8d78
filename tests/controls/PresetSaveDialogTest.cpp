/*
 * Opens JUCE's own file dialog on a folder with awkward names and follows such text through each
 * way in: listed files, the path box, and pasted and typed names. Names on disk that hold a
 * paragraph separator are left out of the list, while text that is entered gets a space for each
 * separator. After each step the dialog is rendered, since drawing is where such text does harm.
 */
#include "controls/PresetSaveDialog.h"
#include "support/ParagraphSeparators.h"
#include "support/Rig.h"
#include "support/Utf32.h"
#include "support/Window.h"

#include <gtest/gtest.h>

using namespace Korvanth;
using namespace Korvanth::Testing;

namespace
{
/** Marks of direction about a separator, which made JUCE's shaper read past its levels as it drew the text. */
std::u32string aboutASeparator (char32_t separator)
{
    return U"\u200e\u200f\u202a\u202b\u202c\u202d\u202e" + std::u32string (1, separator) + U"\u2066\u2067\u2068\u2069";
}
} // namespace

// Where the system has no dialog of its own, JUCE shows its own, which draws through the same shaper.
TEST (PresetSaveDialog, ListsNoNameThatItCouldNotDrawAndTakesATypedOrPastedNameOnOneLine)
{
    const auto folder = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("Presets");

    for (const auto separator : paragraphSeparators)
    {
        ASSERT_TRUE (folder.getChildFile (fromUtf32 (U"A" + aboutASeparator (separator) + U".rvl")).create());
        ASSERT_TRUE (folder.getChildFile (fromUtf32 (U"B" + aboutASeparator (separator))).createDirectory());
    }

    // Two names that must stay, so that an empty list cannot pass for a filtered one.
    ASSERT_TRUE (folder.getChildFile ("Plain.rvl").create());
    ASSERT_TRUE (folder.getChildFile ("Plain folder").createDirectory());

    PresetSaveDialog dialog;
    juce::File chosen;
    dialog.open (folder, "rvl", [&] (const juce::File& file) { chosen = file; });

    auto* box = dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent());
    ASSERT_NE (box, nullptr) << "JUCE's own dialog";
    auto& browser = find<juce::FileBrowserComponent> (*box);
    const auto& list = browser.getDisplayComponent()->directoryContentsList;
    // The folder is read in the background, so the list is complete only once loading has ended.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return ! list.isStillLoading(); }));
    dynamic_cast<juce::ListBox&> (*browser.getDisplayComponent()).updateContent(); // its rows follow the list later

    juce::StringArray listed;

    for (int i = 0; i < list.getNumFiles(); ++i)
        listed.add (list.getFile (i).getFileName());

    // The order of reading is not fixed. Sorted, the folder comes first because a space precedes a
    // full stop.
    listed.sort (false);
    EXPECT_EQ (listed.joinIntoString ("|"), "Plain folder|Plain.rvl");
    picture (*box);

    // The path box's editor, and the name box: what is pasted, and what is typed. A key gives no control.
    auto& pathBox = find<juce::ComboBox> (browser);
    pathBox.showEditor();
    auto* pathEditor = find<juce::Label> (pathBox).getCurrentTextEditor();
    ASSERT_NE (pathEditor, nullptr);
    // An empty selection at the end puts the caret there, so the text is added to the path and
    // does not replace it.
    pathEditor->setHighlightedRegion ({ pathEditor->getTotalNumChars(), pathEditor->getTotalNumChars() });
    pathEditor->insertTextAtCaret (fromUtf32 (U"/C" + aboutASeparator (U'\u2029')));
    EXPECT_EQ (pathEditor->getText(),
               folder.getFullPathName() + fromUtf32 (withSpacesForSeparators (U"/C" + aboutASeparator (U'\u2029'))));
    picture (*box);
    // True discards the edit, so the dialog stays in its folder and the final file is found there.
    find<juce::Label> (pathBox).hideEditor (true);

    auto& nameBox = find<juce::TextEditor> (browser);
    std::u32string name;

    for (const auto separator : paragraphSeparators)
    {
        nameBox.insertTextAtCaret (fromUtf32 (aboutASeparator (separator)));
        name += aboutASeparator (separator);
        picture (*box);
    }

    for (const auto separator : { U'\u0085', U'\u2029' })
    {
        // Key code 0 with a text character acts as typed input, which takes another way into the
        // editor than insertTextAtCaret.
        nameBox.keyPressed (juce::KeyPress (0, {}, static_cast<juce::juce_wchar> (separator)));
        name += separator;
        picture (*box);
    }

    EXPECT_EQ (nameBox.getText(), fromUtf32 (withSpacesForSeparators (name)));

    nameBox.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    ASSERT_TRUE (runMessageLoopUntil ([&] { return chosen != juce::File(); }));
    // The chosen file has the cleaned name, with the extension added to it.
    EXPECT_EQ (chosen, folder.getChildFile (fromUtf32 (withSpacesForSeparators (name)) + ".rvl"));
}
