/*
 * Clicks on a rack of twelve macro tiles and checks that the selected view, the triangle, the
 * strip below and the glow agree. The selection lives in one parameter. A click writes it, and
 * after a change by the host or a restore checkWatchers brings the marks up to date.
 */
#include "graphs/BezierGraphHeaderContainer.h"
#include "graphs/BezierGraphMacroContainer.h"
#include "support/Window.h"

#include <gtest/gtest.h>

#include <ranges>

using namespace Korvanth;
using namespace Korvanth::Testing;

namespace
{
constexpr auto viewId = "G.SCT";
constexpr int tileWidth = 50;

struct TileRack : testing::Test, Bench
{
    TileRack()
    {
        addAndMakeVisible (rack);
        addAndMakeVisible (strip);
        rack.setBounds (0, 0, 12 * tileWidth, 60);
        strip.setBounds (0, 60, 12 * tileWidth, 6);
        show (*this, 12 * tileWidth, 100);
    }

    /** The tile under whose middle a row of pixels is brightest. */
    int markedTileAt (int y)
    {
        const auto image = picture (*this);
        const auto lightOf = [&] (int tile)
        { return juce::Colours::black.overlaidWith (image.getPixelAt (tile * tileWidth + tileWidth / 2, y)).getRed(); };

        // The first of equal maxima wins, so a row without any mark reads as tile 0.
        return std::ranges::max (std::views::iota (0, 12), {}, lightOf);
    }

    void expectMarked (int lfo)
    {
        EXPECT_EQ (markedTileAt (50), lfo) << "triangle";
        EXPECT_EQ (markedTileAt (64), lfo) << "strip";

        for (int i = 0; const auto* tile : findAll<BezierGraphMacroComponent> (rack))
            EXPECT_EQ (tile->isSelected(), i++ == lfo) << "glow";
    }

    BezierGraphMacroContainer rack { context };
    BezierGraphHeaderContainer strip { context };
};
} // namespace

TEST_F (TileRack, AClickSelectsATileAndADragDoesNot)
{
    user.click (Testing::find<Envelop> (rack, 5));
    EXPECT_EQ (rig.get (viewId), 5.0f);
    expectMarked (5);

    user.drag (Testing::find<Envelop> (rack, 8), Testing::find<Envelop> (rack, 9));
    // A tile owns its right edge but not its left one: x = 0 selects nothing, and x = 100, where
    // tiles 1 and 2 meet, selects tile 1.
    user.click ({ rack, { 0.0f, 10.0f } });
    EXPECT_EQ (rig.get (viewId), 5.0f);

    user.click ({ rack, { 2.0f * tileWidth, 10.0f } });
    EXPECT_EQ (rig.get (viewId), 1.0f);
}

TEST_F (TileRack, TheMarksFollowTheHostAndARestoredSelectionHolds)
{
    rig.set (viewId, 7);
    const auto saved = rig.state().snapshot();

    // The value 12 is one past the last tile, and the marks stop at 11.
    rig.set (viewId, 12);
    context.checkWatchers();
    expectMarked (11);

    rig.state().restore (saved);
    context.checkWatchers();
    // Refreshing the marks must not write a selection back over the restored one.
    EXPECT_EQ (rig.get (viewId), 7.0f);
    expectMarked (7);
}
