#include "product/MisleadingTexts.h"
#include "product/Outside.h"
#include "product/window/RealWindow.h"

#include <gtest/gtest.h>

using namespace Korvanth::Testing;

namespace
{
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

juce::String toString (const std::u32string& text)
{
    return juce::CharPointer_UTF32 (reinterpret_cast<const juce::juce_wchar*> (text.c_str()));
}

std::string encoded (const std::u32string& text, Encoding encoding)
{
    if (encoding == Encoding::utf8 || encoding == Encoding::utf8WithMark)
        return (encoding == Encoding::utf8 ? "" : "\xef\xbb\xbf") + toString (text).toStdString();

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
    const juce::Rectangle<int> firstLabel { 208, 42, 74, 14 };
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
    const auto longLook = window.look (firstLabel);

    window.click (next);
    waitUntil ("the short label shows", [&] { return showsFooterAt (window, 291); });
    EXPECT_EQ (window.look (firstLabel), longLook);

    window.click (next);
    waitUntil ("the long label's preset shows", [&] { return showsFooterAt (window, 43); });
    EXPECT_EQ (window.look (firstLabel), longLook);

    window.click (next);
    waitUntil ("the preset after the one longer than a state shows",
               [&] { return window.look (firstLabel) != longLook; });
    EXPECT_TRUE (showsFooterAt (window, 43));
    ASSERT_TRUE (host.isRunning());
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

    EXPECT_EQ (loaded.getChildWithProperty ("id", "M1.LBL")["M1.LBL"].toString(), toString (label));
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
