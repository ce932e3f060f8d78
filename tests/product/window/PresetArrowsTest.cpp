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
