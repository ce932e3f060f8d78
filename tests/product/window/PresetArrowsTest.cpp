#include "product/MisleadingTexts.h"
#include "product/Outside.h"
#include "product/window/RealWindow.h"
#include "support/Utf32.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Korvanth::Testing;

namespace
{
using Point = RealWindow::Point;

/** A curve preset of a flat line at a height that counts from the top: two nodes in use, and the rest parked. */
std::string flatCurve (const char* height)
{
    constexpr int entryCount = 50;
    juce::StringArray entries;

    for (int node = 0; node < entryCount; ++node)
    {
        const auto values = node == 0   ? juce::StringArray { "0", height, "0.5", "1" }
                            : node == 1 ? juce::StringArray { "1", height, "0.5", "1" }
                                        : juce::StringArray { "1", "1", "1", "0" };
        entries.add ("[\"P" + juce::String (node).paddedLeft ('0', 2) + "_\", [" + values.joinIntoString (", ") + "]]");
    }

    return ("[" + entries.joinIntoString (", ") + "]").toStdString();
}

/** LFO 1's curve lies flat along this row: through all but the few columns that the playhead may cross. */
bool showsCurveAt (const RealWindow& window, int row)
{
    constexpr int left = 200, width = 440, rows = 3;
    const auto look = window.look ({ left, row - 1, width, rows });

    // The curve is blue-grey, over a grid of plain greys.
    const auto isCurve = [&] (int x)
    {
        for (int y = 0; y < rows; ++y)
            if (const auto colour = look[static_cast<size_t> (y * width + x)]; colour.getBlue() > colour.getRed() + 30)
                return true;

        return false;
    };

    int columns = 0;

    for (int x = 0; x < width; ++x)
        columns += isCurve (x) ? 1 : 0;

    return columns > width * 9 / 10;
}

/** Clicks until what the click shows is there: on a busy machine a click is now and then lost. Each click is given long
    enough to show that one taken is not taken twice.
*/
void clickUntil (const RealWindow& window, Point position, const std::string& what, const std::function<bool()>& shows)
{
    constexpr juce::uint32 patienceMs = 10'000;

    waitUntil (what,
               [&]
               {
                   window.click (position);

                   for (const auto end = juce::Time::getMillisecondCounter() + patienceMs; ! shows();
                        juce::Thread::sleep (20))
                       if (juce::Time::getMillisecondCounter() > end)
                           return false;

                   return true;
               });
}

/** Opens a preset menu and its sub-menu, and picks an item there. */
void pickFromMenu (const RealWindow& window, Point menu, Point subMenu, Point item)
{
    const auto windowsBefore = RealWindow::countAll();
    clickUntil (window, menu, "the menu opens", [&] { return RealWindow::countAll() == windowsBefore + 1; });

    // It opens a sub-menu only once the pointer has moved over it.
    waitUntil ("the sub-menu opens",
               [&, nudge = 0]() mutable
               {
                   window.moveTo (subMenu.translated (nudge++ % 2, 0));
                   return RealWindow::countAll() == windowsBefore + 2;
               });

    // A menu ignores clicks in its first moments.
    waitUntil ("the menus take the click",
               [&]
               {
                   window.click (item);
                   return RealWindow::countAll() == windowsBefore;
               });
}

/** Each character in its shortest form, no UTF-16 half, and nothing past U+10FFFF. */
bool isWellFormedUtf8 (std::string_view text)
{
    constexpr char32_t leastOfLength[] { 0, 0, 0x80, 0x800, 0x10000 };

    for (size_t i = 0; i < text.size();)
    {
        const auto lead = static_cast<unsigned char> (text[i]);
        const size_t length = lead < 0x80   ? 1
                              : lead < 0xc0 ? 0
                              : lead < 0xe0 ? 2
                              : lead < 0xf0 ? 3
                              : lead < 0xf8 ? 4
                                            : 0;

        if (length == 0 || text.size() - i < length)
            return false;

        auto code = static_cast<char32_t> (length == 1 ? lead : lead & (0x7f >> length));

        for (size_t k = 1; k < length; ++k)
        {
            const auto next = static_cast<unsigned char> (text[i + k]);

            if ((next & 0xc0) != 0x80)
                return false;

            code = (code << 6) | (next & 0x3f);
        }

        if (code < leastOfLength[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
            return false;

        i += length;
    }

    return true;
}

enum class Encoding
{
    utf8,
    utf8WithMark,
    windows1252,
    utf16LittleEndianWithMark,
};

/** A preset of one slot and the first macro at a quarter, as the plug-in writes it, after a user has given the macro
    a label and added a comment in a text editor: one that writes each character as it is, not as a reference.
*/
std::u32string handEdited (const std::u32string& label, const std::u32string& comment)
{
    return U"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<valuetree>\r\n  <!-- " + comment
           + U" -->\r\n  <PARAM id=\"C0_LSTBX.COUNT\" value=\"1.0\"/>\r\n  <PARAM id=\"MR.M12\" value=\"0.25\"/>\r\n"
             U"  <PARAM id=\"M1.LBL\" M1.LBL=\""
           + label + U"\"/>\r\n</valuetree>\r\n";
}

std::string encoded (const std::u32string& text, Encoding encoding)
{
    if (encoding == Encoding::utf8 || encoding == Encoding::utf8WithMark)
        return (encoding == Encoding::utf8 ? "" : "\xef\xbb\xbf") + fromUtf32 (text).toStdString();

    std::string bytes = encoding == Encoding::windows1252 ? "" : "\xff\xfe";
    const auto put = [&bytes] (char32_t unit) {
        bytes += { static_cast<char> (unit & 0xff), static_cast<char> (unit >> 8) };
    };

    for (const auto c : text)
        if (encoding == Encoding::windows1252)
        {
            EXPECT_TRUE (c < 0x80 || (c >= 0xa0 && c <= 0xff)) << "a character of the same number in Windows-1252";
            bytes += static_cast<char> (c);
        }
        else if (c < 0x10000)
        {
            put (c);
        }
        else
        {
            put (0xd800 + ((c - 0x10000) >> 10));
            put (0xdc00 + ((c - 0x10000) & 0x3ff));
        }

    return bytes;
}

struct HandEdited
{
    const char* name;
    Encoding encoding;
    std::u32string label, comment = U"a note";
};
} // namespace

TEST (PresetArrows, StepOverEveryTextThatWouldMisleadTheReaderOrHoldItUp)
{
    const RealWindow::Point previous { 534, 12 }, next { 534, 25 };
    const juce::Rectangle<int> presetName { 330, 8, 180, 20 };
    const auto folder = homeFile ("Music/Ruvel/Vellicor/PluginPresets");
    ASSERT_TRUE (folder.createDirectory());

    // They sort in this order: the texts lie between an empty patch and one of a slot.
    ASSERT_TRUE (folder.getChildFile ("A empty.rvl").replaceWithText ("<valuetree/>"));
    ASSERT_TRUE (folder.getChildFile ("C one slot.rvl")
                     .replaceWithText (R"(<valuetree><PARAM id="C0_LSTBX.COUNT" value="1"/></valuetree>)"));

    int count = 0;

    // Only these reach the reader as they are: a file that is not well-formed UTF-8 is read as Windows-1252, in which
    // every byte is a character. So is each text made at random, which holds a broken character.
    for (const auto& [description, text, expected] : misleadingByHand())
    {
        if (expected != MisleadingText::Expected::kept || ! isWellFormedUtf8 (text))
            continue;

        const auto file = folder.getChildFile ("B " + juce::String (count++) + ".rvl");
        ASSERT_TRUE (file.replaceWithData (text.data(), text.size())) << description;
    }

    const EditorHost host (folder.getChildFile ("A empty.rvl"));
    const RealWindow window (EditorHost::title);
    waitUntil ("the empty patch shows", [&] { return showsFooterAt (window, 43); });

    // The first step takes the empty patch, as no preset is the current one, and names it in place of the default;
    // the second passes all the texts.
    window.change (presetName, "the first step's preset is named", [&] { window.click (next); });
    window.click (next);
    waitUntil ("the patch after the texts shows", [&] { return showsFooterAt (window, 291); });
    ASSERT_TRUE (host.isRunning());

    window.click (previous);
    waitUntil ("the patch before the texts shows", [&] { return showsFooterAt (window, 43); });
    ASSERT_TRUE (host.isRunning());
}

TEST (PresetArrows, ShowALongLabelAsItsBeginningAndStepOverOneLongerThanAState)
{
    const RealWindow::Point next { 534, 25 };
    const auto folder = homeFile ("Music/Ruvel/Vellicor/PluginPresets");
    ASSERT_TRUE (folder.createDirectory());

    const auto write = [&] (const juce::String& name, int slots, char letter, int letters)
    {
        const auto file = folder.getChildFile (name + ".rvl");
        const auto text = R"(<valuetree><PARAM id="C0_LSTBX.COUNT" value=")" + std::to_string (slots)
                          + R"("/><PARAM id="M1.LBL" M1.LBL=")" + std::string (static_cast<size_t> (letters), letter)
                          + "\"/></valuetree>";
        EXPECT_TRUE (file.replaceWithData (text.data(), text.size()));
        return file;
    };

    // They sort in this order, and each shows its slots. The host takes the long one as a project's state first.
    write ("A short", 1, 'W', 64);
    const auto longLabel = write ("B long", 0, 'W', 1'000'000);
    write ("C longer than a state", 1, 'W', 30'000'000);
    write ("D other", 0, 'i', 64);

    const EditorHost host (longLabel);
    const RealWindow window (EditorHost::title);
    waitUntil ("the long label's state shows", [&] { return showsFooterAt (window, 43); });
    const auto longLook = window.look (firstMacroLabel);

    window.click (next);
    waitUntil ("the short label shows", [&] { return showsFooterAt (window, 291); });
    EXPECT_EQ (window.look (firstMacroLabel), longLook);

    window.click (next);
    waitUntil ("the long label's preset shows", [&] { return showsFooterAt (window, 43); });
    EXPECT_EQ (window.look (firstMacroLabel), longLook);

    window.click (next);
    waitUntil ("the preset after the one longer than a state shows",
               [&] { return window.look (firstMacroLabel) != longLook; });
    EXPECT_TRUE (showsFooterAt (window, 43));
    ASSERT_TRUE (host.isRunning());
}

TEST (PresetArrows, StepOverAPipeOrADeviceInEitherFolderAndTheMenusAreNotHeldByAPickOfOne)
{
    const auto patches = homeFile ("Music/Ruvel/Vellicor/PluginPresets");
    const auto curves = homeFile ("Music/Ruvel/Vellicor/GraphPresets");
    const auto oneSlot = R"(<valuetree><PARAM id="C0_LSTBX.COUNT" value="1"/></valuetree>)";
    const auto lowCurve = flatCurve ("0.9"), highCurve = flatCurve ("0.1");
    constexpr int lowRow = 380, highRow = 179;

    // They sort in this order, between A and Z. Opening a pipe waits for a writer, and a device is no text.
    const std::pair<const char*, std::function<bool (const juce::File&)>> specialFiles[] {
        { "B pipe", [] (const juce::File& file) { return mkfifo (file.getFullPathName().toRawUTF8(), 0600) == 0; } },
        { "C zero", [] (const juce::File& file) { return juce::File ("/dev/zero").createSymbolicLink (file, false); } },
        { "D random",
          [] (const juce::File& file) { return juce::File ("/dev/random").createSymbolicLink (file, false); } },
    };
    constexpr int stepsPast = static_cast<int> (std::size (specialFiles)) + 1;

    ASSERT_TRUE (patches.createDirectory() && curves.createDirectory());
    ASSERT_TRUE (patches.getChildFile ("A empty.rvl").replaceWithText ("<valuetree/>"));
    ASSERT_TRUE (patches.getChildFile ("Z one slot.rvl").replaceWithText (oneSlot));
    ASSERT_TRUE (curves.getChildFile ("A low.grph").replaceWithData (lowCurve.data(), lowCurve.size()));
    ASSERT_TRUE (curves.getChildFile ("Z high.grph").replaceWithData (highCurve.data(), highCurve.size()));
    ASSERT_TRUE (homeFile ("One slot.rvl").replaceWithText (oneSlot));

    for (const auto& [name, make] : specialFiles)
        for (const auto& file : { patches.getChildFile (name + juce::String (".rvl")),
                                  curves.getChildFile (name + juce::String (".grph")) })
            ASSERT_TRUE (make (file)) << file.getFullPathName();

    // Each wait ends in a minute: a file that held the editor would leave it unchanged.
    const EditorHost host (homeFile ("One slot.rvl"));
    const RealWindow window (EditorHost::title);
    waitUntil ("the patch of one slot shows", [&] { return showsFooterAt (window, 291); });

    const Point previous { 534, 12 }, next { 534, 25 };
    clickUntil (window, next, "A shows", [&] { return showsFooterAt (window, 43); });
    clickUntil (window, next, "the step over them shows Z", [&] { return showsFooterAt (window, 291); });
    clickUntil (window, previous, "the step back over them shows A", [&] { return showsFooterAt (window, 43); });

    // The items lie 22 pixels apart, below a menu's folder: B second, Z fifth.
    const Point menu { 420, 18 }, folder { 420, 44 }, pipe { 551, 66 }, last { 551, 132 };
    pickFromMenu (window, menu, folder, pipe);
    pickFromMenu (window, menu, folder, last);
    waitUntil ("the pick after the pipe's shows Z", [&] { return showsFooterAt (window, 291); });

    // A curve's arrow lands on a file that is no preset, which loads nothing and shows nothing, and passes it at the
    // next step.
    const Point curvePrevious { 200, 433 }, curveNext { 200, 423 };
    const auto stepCurve = [&] (Point arrow, int steps, const std::string& what, int row)
    {
        for (int step = 1; step < steps; ++step)
            window.click (arrow);

        clickUntil (window, arrow, what, [&] { return showsCurveAt (window, row); });
    };

    stepCurve (curveNext, 1, "A's curve shows", lowRow);
    stepCurve (curveNext, stepsPast, "the steps over them show Z's curve", highRow);
    stepCurve (curvePrevious, stepsPast, "the steps back over them show A's curve", lowRow);

    // A curve's sub-menu reaches up to the level of its folder, and its items lie 18 pixels apart.
    const Point curveMenu { 223, 427 }, curveFolder { 245, 446 }, curvePipe { 311, 392 }, curveLast { 311, 446 };
    pickFromMenu (window, curveMenu, curveFolder, curvePipe);
    pickFromMenu (window, curveMenu, curveFolder, curveLast);
    waitUntil ("the pick after the pipe's shows Z's curve", [&] { return showsCurveAt (window, highRow); });
    EXPECT_TRUE (host.isRunning());
}

class PresetArrowsOverHandEditedFile : public testing::TestWithParam<HandEdited>
{
};

TEST_P (PresetArrowsOverHandEditedFile, LoadsItAsItReadsInTheEditorThatSavedIt)
{
    const auto& [name, encoding, label, comment] = GetParam();
    const auto folder = homeFile ("Music/Ruvel/Vellicor/PluginPresets");
    const auto bytes = encoded (handEdited (label, comment), encoding);
    ASSERT_TRUE (folder.createDirectory());
    ASSERT_TRUE (folder.getChildFile ("Hand-edited.rvl").replaceWithData (bytes.data(), bytes.size()));
    ASSERT_TRUE (homeFile ("Empty.rvl").replaceWithText ("<valuetree/>"));

    const EditorHost host (homeFile ("Empty.rvl"));
    const RealWindow window (EditorHost::title);
    waitUntil ("the empty patch shows", [&] { return showsFooterAt (window, 43); });

    const RealWindow::Point next { 534, 25 };
    window.click (next); // the only preset there is the first step's
    waitUntil ("the hand-edited preset's slot shows", [&] { return showsFooterAt (window, 291); });
    const auto loaded = juce::ValueTree::fromXml (savePresetThroughTheDialog (window, "Loaded").loadFileAsString());

    const auto valueOf = [&] (const char* id)
    { return static_cast<double> (loaded.getChildWithProperty ("id", id).getProperty ("value", -1.0)); };

    EXPECT_EQ (loaded.getChildWithProperty ("id", "M1.LBL")["M1.LBL"].toString(), fromUtf32 (label));
    EXPECT_EQ (valueOf ("C0_LSTBX.COUNT"), 1.0);
    EXPECT_EQ (valueOf ("MR.M12"), 0.25);
}

INSTANTIATE_TEST_SUITE_P (
    Files, PresetArrowsOverHandEditedFile,
    testing::Values (HandEdited { "Utf8", Encoding::utf8, U"D\u00e9j\u00e0 vu \U0001f3b8", U"r\u00e9gl\u00e9" },
                     HandEdited { "Utf8WithItsMark", Encoding::utf8WithMark, U"D\u00e9j\u00e0 vu \U0001f3b8",
                                  U"r\u00e9gl\u00e9" },
                     HandEdited { "Windows1252Debit", Encoding::windows1252, U"D\u00e9bit" },
                     HandEdited { "Windows1252Strasse", Encoding::windows1252, U"Stra\u00dfe" },
                     HandEdited { "Windows1252DejaVu", Encoding::windows1252, U"D\u00e9j\u00e0 vu" },
                     HandEdited { "Windows1252InAComment", Encoding::windows1252, U"Plain", U"r\u00e9gl\u00e9" },
                     HandEdited { "Utf16WithItsMark", Encoding::utf16LittleEndianWithMark, U"\U0001f3b8 Guitar" }),
    [] (const auto& test) { return std::string (test.param.name); });
