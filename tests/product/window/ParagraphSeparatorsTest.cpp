#include "support/ParagraphSeparators.h"
#include "product/Outside.h"
#include "product/window/RealWindow.h"
#include "support/Utf32.h"

#include <gtest/gtest.h>

using namespace Korvanth::Testing;

namespace
{
/** Marks of direction about a character: about a paragraph separator, they made JUCE's shaper read past its levels as
    it drew them.
*/
std::u32string about (char32_t character)
{
    return U"\u200e\u200f\u202a\u202b\u202c\u202d\u202e" + std::u32string (1, character) + U"\u2066\u2067\u2068\u2069";
}

/** The texts of a patch and of the files of its presets, with their paragraph separators or with spaces in their place.
 */
struct Texts
{
    explicit Texts (bool withSeparators)
    {
        const auto separator = [&] (size_t i) { return withSeparators ? paragraphSeparators[i] : U' '; };

        labels = { about (separator (0)) + about (separator (1)), about (separator (2)),
                   about (separator (3)) + about (separator (4)), about (separator (5)), about (separator (6)) };

        for (size_t i = 0; i < paragraphSeparators.size(); ++i)
            files.push_back (static_cast<char32_t> (U'0' + i) + about (separator (i)));

        folder = U"F" + about (separator (6));
        fileInFolder = U"G" + about (separator (2));
    }

    /** A patch of one slot that the plug-in's writer wrote, and perhaps the name of its preset. */
    juce::String patch (const std::u32string& presetName = {}) const
    {
        juce::XmlElement root ("valuetree");
        auto* slots = root.createNewChildElement ("PARAM");
        slots->setAttribute ("id", "C0_LSTBX.COUNT");
        slots->setAttribute ("value", 1.0);

        for (int macro = 0; const auto& label : labels)
        {
            const auto key = "M" + juce::String (++macro) + ".LBL";
            auto* child = root.createNewChildElement ("PARAM");
            child->setAttribute ("id", key);
            child->setAttribute (key, fromUtf32 (label));
        }

        if (! presetName.empty())
            root.createNewChildElement ("preset_state")->setAttribute ("CurrentPreset", fromUtf32 (presetName));

        return root.toString();
    }

    std::array<std::u32string, 5> labels;
    std::vector<std::u32string> files;
    std::u32string folder, fileInFolder;
};

using Looks = std::vector<std::vector<juce::Colour>>;

/** Chain A's red footer lies below its one slot. */
bool showsOneSlot (const RealWindow& window)
{
    const auto isRed = [&] (int y)
    {
        const auto colour = window.colourAt ({ 66, y });
        return colour.getRed() > colour.getGreen() + 60;
    };

    return isRed (297) && isRed (367) && ! isRed (386);
}

/** Clicks until an area looks otherwise: a menu may close at once as it takes the click that opened it. The clicks
    come seconds apart, far longer than a menu takes to show.
*/
void clickUntilItChanges (const RealWindow& window, RealWindow::Point point, juce::Rectangle<int> area,
                          const std::string& what)
{
    constexpr int pollMs = 100, polls = 50;
    const auto before = window.look (area);

    waitUntil (what,
               [&]
               {
                   window.click (point);

                   for (int poll = 0; poll < polls; ++poll, juce::Thread::sleep (pollMs))
                       if (window.look (area) != before)
                           return true;

                   return false;
               });
}

/** What an area shows once the editor has drawn it: the same for a second. */
std::vector<juce::Colour> settledLook (const RealWindow& window, juce::Rectangle<int> area)
{
    constexpr int pollMs = 250, pollsAlike = 4;
    auto look = window.look (area);

    waitUntil ("the editor has drawn",
               [&]
               {
                   for (int poll = 0; poll < pollsAlike; ++poll)
                   {
                       juce::Thread::sleep (pollMs);

                       if (auto again = window.look (area); again != look)
                       {
                           look = std::move (again);
                           return false;
                       }
                   }

                   return true;
               });

    return look;
}

/** What the editor shows of the texts: the labels, the preset's name at each step of the arrow, the menu and a
    folder's sub-menu.
*/
Looks showInTheEditor (const Texts& texts)
{
    const RealWindow::Point next { 534, 25 }, presetMenu { 420, 18 }, folderItem { 344, 43 }, miscItem { 344, 65 };
    const juce::Rectangle<int> labels { 192, 43, 456, 12 }, presetName { 330, 10, 180, 16 },
        besideMisc { 530, 60, 40, 10 }, rootMenu { 322, 32, 196, 44 }, miscMenu { 526, 58, 50, 160 };
    const auto folder = homeFile ("Music/Ruvel/Vellicor/PluginPresets");
    EXPECT_TRUE (folder.deleteRecursively() && folder.getChildFile (fromUtf32 (texts.folder)).createDirectory());

    for (const auto& name : texts.files)
        EXPECT_TRUE (folder.getChildFile (fromUtf32 (name) + ".rvl").replaceWithText (texts.patch()));

    EXPECT_TRUE (folder.getChildFile (fromUtf32 (texts.folder) + "/" + fromUtf32 (texts.fileInFolder) + ".rvl")
                     .replaceWithText (texts.patch()));
    EXPECT_TRUE (homeFile ("Start.rvl").replaceWithText (texts.patch (texts.files[0])));

    const EditorHost host (homeFile ("Start.rvl"));
    const RealWindow window (EditorHost::title);
    waitUntil ("the patch shows", [&] { return showsOneSlot (window); });
    Looks looks { settledLook (window, labels), settledLook (window, presetName) };

    // The presets after the first, and the one in the folder, which sorts before them.
    for (size_t step = 0; step < texts.files.size(); ++step)
    {
        window.change (presetName, "the next preset shows", [&] { window.click (next); });
        looks.push_back (settledLook (window, presetName));
    }

    // The menu, the folder's sub-menu, and then the other one, beside which the menu is seen.
    clickUntilItChanges (window, presetMenu, { folderItem.x, folderItem.y, 1, 1 }, "the menu opens");
    const auto windowsBefore = RealWindow::countAll();
    window.moveTo (folderItem);
    waitUntil ("the folder's menu opens", [&] { return RealWindow::countAll() > windowsBefore; });
    window.change (besideMisc, "the other menu opens", [&] { window.moveTo (miscItem); });
    looks.push_back (settledLook (window, rootMenu));
    looks.push_back (settledLook (window, miscMenu));

    EXPECT_TRUE (host.isRunning());
    return looks;
}
} // namespace

// Under the address sanitizer: these texts made JUCE's shaper read past a block of memory as it drew them.
TEST (ParagraphSeparators, ShowAsSpacesInLabelsThePresetsNameAndTheNamesOfFilesAndFolders)
{
    const auto expected = showInTheEditor (Texts (false)), shown = showInTheEditor (Texts (true));
    ASSERT_EQ (shown.size(), expected.size());

    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_TRUE (shown[i] == expected[i]) << "picture " << i;
}
