/*
 * Builds a patch in the editor's window with mouse and keys, saves it as a preset, and checks both
 * the stored values and the sound of a separate host run that loads it. The fixture's helpers
 * click at fixed points, so each relies on the layout the one before it left. They wait for the
 * footer, a window or a change of picture before going on.
 */
#include "product/Outside.h"
#include "product/window/RealWindow.h"

#include <gtest/gtest.h>

using namespace Korvanth::Testing;

namespace
{
using Point = RealWindow::Point;

juce::Rectangle<int> around (Point centre, int radius)
{
    return juce::Rectangle (2 * radius, 2 * radius).withCentre (centre);
}

/** The built module in the stand-in host, at 842 x 520 with an empty patch, and someone who tries it out. */
class NewUser : public testing::Test
{
protected:
    // The file has to exist before the host opens it, and the host has to be started before its
    // window is looked up by title.
    NewUser()
    {
        homeFile ("Empty.rvl").replaceWithText ("<valuetree/>");
        host.emplace (homeFile ("Empty.rvl"));
        window.emplace (EditorHost::title);
    }

    void waitForFooterAt (int top)
    {
        waitUntil ("the footer starts at " + std::to_string (top), [&] { return showsFooterAt (*window, top); });
    }

    void addAndMinimiseAFilter()
    {
        waitForFooterAt (43);
        window->click ({ 95, 140 });
        waitForFooterAt (291);
        window->click ({ 159, 52 });
        waitForFooterAt (65);
    }

    void addAUtility()
    {
        // This point is 22 pixels lower than the filter's, just as the minimised slot has moved
        // the footer from 43 to 65.
        window->click ({ 95, 162 });
        waitForFooterAt (313);
        window->click ({ 80, 73 });

        const RealWindow menu ("menu");
        waitUntil ("the menu takes the click",
                   [&]
                   {
                       window->click ({ 50, 204 }); // a menu ignores clicks in its first moments
                       return ! RealWindow::exists ("menu");
                   });
        waitForFooterAt (291);
    }

    void dragAndSee (Point from, Point to, juce::Rectangle<int> area, const std::string& what)
    {
        // The button is still down while the area is checked; the release comes after.
        window->change (area, what, [&] { window->beginDrag (from, to); });
        RealWindow::release();
    }

    void openAndCloseTheBindingsCurve (Point dropBox)
    {
        // Counted before the click, since the pop-up is recognised by the number of windows alone.
        // Escape is sent again at each poll until the count is back.
        const auto windowsBefore = RealWindow::countAll();
        window->ctrlClick (dropBox);
        waitUntil ("the pop-up opens", [&] { return RealWindow::countAll() > windowsBefore; });
        waitUntil ("the pop-up closes",
                   [&]
                   {
                       RealWindow::pressKey ("Escape");
                       return RealWindow::countAll() == windowsBefore;
                   });
    }

    void swapTheTwoSlots()
    {
        // Unlike in dragAndSee, the release is part of the action, as the slots swap on the drop.
        window->change (around ({ 100, 244 }, 20), "the slots swap",
                        [&]
                        {
                            window->beginDrag ({ 10, 180 }, { 10, 52 });
                            RealWindow::release();
                        });
    }

    // Optional, so that the constructor can write the file first. Declared after host, window is
    // destroyed before it.
    std::optional<EditorHost> host;
    std::optional<RealWindow> window;
};
} // namespace

TEST_F (NewUser, BuildsAPatchSavesItAndHearsItInAFreshInstance)
{
    // These points hold for the layout before the swap, with the utility below the minimised
    // filter.
    const Point volumeKnob { 72, 210 }, dropBox { 60, 236 }, firstLfoTile { 208, 137 }, newNode { 420, 204 };

    addAndMinimiseAFilter();
    addAUtility();
    dragAndSee (volumeKnob, volumeKnob.translated (0, 440), around (volumeKnob, 12), "the knob turns");
    dragAndSee (firstLfoTile, dropBox, around (dropBox, 4), "the drop box lights up");
    dragAndSee (dropBox, dropBox.translated (150, 0), around (volumeKnob.translated (-16, 0), 6), "a ring shows");
    window->change (around (newNode, 3), "a node shows", [&] { window->doubleClick (newNode); });
    openAndCloseTheBindingsCurve (dropBox);
    swapTheTwoSlots();
    const auto file = savePresetThroughTheDialog (*window, "First try");
    EXPECT_TRUE (host->isRunning());

    const auto preset = juce::ValueTree::fromXml (file.loadFileAsString());

    // After the swap the utility is slot 0 and the filter slot 1. Dragging the knob down 440
    // pixels takes 0.4 from 0.5, leaving 0.1; 150 pixels to the right raise the amount to 0.65. An
    // id that is not in the preset reads as -99 and so fails.
    for (const auto& [id, value] : { std::pair { "C0_LSTBX.COUNT", 2.0 },
                                     { "I0_C0_IN.CHCES", 6.0 },
                                     { "I0_C0_IN.MINI", 0.0 },
                                     { "I0_C0_M..S01", 0.5 - 440.0 / 1100 },
                                     { "I0_C0_ID.L.S01", 0.0 },
                                     { "I0_C0_AMT.L.S01", 0.5 + 150.0 / 1000 },
                                     { "MG.I0_C0_ID.L.S01.G.P01_.Act", 1.0 },
                                     { "I1_C0_IN.CHCES", 0.0 },
                                     { "I1_C0_IN.MINI", 1.0 },
                                     { "I1_C0_ID.L.S01", -1.0 },
                                     { "G_0P01_.X", 0.5 },
                                     { "G_0P01_.Y", 0.2 },
                                     { "G_0P02_.Act", 1.0 } })
        EXPECT_NEAR (preset.getChildWithProperty ("id", id).getProperty ("value", -99.0), value, 0.01) << id;

    // A steady level passes the low-pass unchanged, so what comes out is the utility's gain: twice its knob.
    constexpr auto level = 0.1f;
    constexpr int second = 48000;
    Recording input { { 2, 4 * second }, second };

    for (int channel = 0; channel < 2; ++channel)
        juce::FloatVectorOperations::fill (input.audio.getWritePointer (channel), level, 4 * second);

    input.write (homeFile ("in.wav"));
    const auto outcome = runHost ({ "--preset", file.getFullPathName(), "--in", "in.wav", "--out", "out.wav" });
    ASSERT_EQ (outcome.exitCode, 0) << outcome.output;
    const auto output = Recording::read (homeFile ("out.wav")).audio;

    // The curve rises from 0.5 to 0.8 at one second and is back at two. The amount 0.65 gives a
    // depth of 2 * 0.65 - 1 = 0.3, so the gain at one second is 2 * (0.1 + 0.3 * 0.8) = 0.68.
    for (const auto& [seconds, lfo] : { std::pair { 0.5, 0.65 }, { 1.0, 0.8 }, { 2.0, 0.5 }, { 3.0, 0.8 } })
        EXPECT_NEAR (output.getSample (0, static_cast<int> (seconds * second)) / level, 2 * (0.1 + 0.3 * lfo), 0.02)
            << seconds;
}
