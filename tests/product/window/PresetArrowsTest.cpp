#include "product/MisleadingTexts.h"
#include "product/Outside.h"
#include "product/window/RealWindow.h"

#include <gtest/gtest.h>

using namespace Korvanth::Testing;

namespace
{
/** Chain A's red footer lies just below its last slot: at 43 without one, at 291 below one slot. */
bool showsFooterAt (const RealWindow& window, int top)
{
    const auto isRed = [&] (int y)
    {
        const auto colour = window.colourAt ({ 66, y });
        return colour.getRed() > colour.getGreen() + 60;
    };

    return isRed (top + 6) && isRed (top + 76) && ! isRed (top + 95);
}
} // namespace

TEST (PresetArrows, StepOverEveryTextThatWouldMisleadTheReaderOrHoldItUp)
{
    const RealWindow::Point previous { 534, 12 }, next { 534, 25 };
    const auto folder = homeFile ("Music/Ruvel/Vellicor/PluginPresets");
    ASSERT_TRUE (folder.createDirectory());

    // They sort in this order: the texts lie between an empty patch and one of a slot.
    ASSERT_TRUE (folder.getChildFile ("A empty.rvl").replaceWithText ("<valuetree/>"));
    ASSERT_TRUE (folder.getChildFile ("C one slot.rvl")
                     .replaceWithText (R"(<valuetree><PARAM id="C0_LSTBX.COUNT" value="1"/></valuetree>)"));

    auto texts = misleadingByHand();
    std::ranges::move (misleadingAtRandom (300, 20261231), std::back_inserter (texts));
    int count = 0;

    for (const auto& [description, text, expected] : texts)
    {
        // JUCE reads a file that is not UTF-8 to its eyes as Windows-1252, in which every byte is a character.
        const auto isReadAsItIs =
            juce::String::createStringFromData (text.data(), static_cast<int> (text.size())).toStdString() == text;

        if (expected != MisleadingText::Expected::kept || ! isReadAsItIs)
            continue;

        const auto file = folder.getChildFile ("B " + juce::String (count++) + ".rvl");
        ASSERT_TRUE (file.replaceWithData (text.data(), text.size())) << description;
    }

    juce::ChildProcess host;
    host.start (juce::StringArray { VELLICOR_HOST, "--preset", folder.getChildFile ("A empty.rvl").getFullPathName() },
                0);
    const RealWindow window ("Vellicor");
    waitUntil ("the empty patch shows", [&] { return showsFooterAt (window, 43); });

    // The first step takes the empty patch, as no preset is the current one; the second passes all the texts.
    window.click (next);
    window.click (next);
    waitUntil ("the patch after the texts shows", [&] { return showsFooterAt (window, 291); });
    ASSERT_TRUE (host.isRunning());

    window.click (previous);
    waitUntil ("the patch before the texts shows", [&] { return showsFooterAt (window, 43); });
    ASSERT_TRUE (host.isRunning());

    host.kill();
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

    juce::ChildProcess host;
    host.start (juce::StringArray { VELLICOR_HOST, "--preset", longLabel.getFullPathName() }, 0);
    const RealWindow window ("Vellicor");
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

    host.kill();
}
