/*
 * Plays pointer gestures on the two curve editors, the large one of an LFO and the small one of a
 * binding, and reads the result from the shared state rather than from the editor. CurveBench puts
 * one editor in a window and looks at the same nodes through its own PointContainer. Most tests
 * run for both kinds, with isLfo choosing the expected value where they differ. A test usually
 * draws a known curve, holds keys, makes a gesture, compares the nodes and sometimes undoes it.
 * Keys stay held until the next call of hold.
 */
#include "controls/curve/MiniBezierGraphComponent.h"
#include "graphs/BezierGraphComponent.h"
#include "graphs/Curves.h"
#include "support/Window.h"

namespace Korvanth::Testing
{
namespace
{
constexpr int ctrl = juce::ModifierKeys::ctrlModifier, alt = juce::ModifierKeys::altModifier,
              shift = juce::ModifierKeys::shiftModifier;

// A 64th of either side is a whole number of pixels, and these nodes lie on that grid.
constexpr int width = 640, height = 320;
const std::vector<Node> zigzag { { 0.0f, 0.5f }, { 0.25f, 0.25f }, { 0.5f, 0.75f }, { 1.0f, 0.5f } };

enum class Kind
{
    lfo,
    binding
};

class CurveBench : public testing::Test
{
protected:
    explicit CurveBench (Kind kind)
        : isLfo (kind == Kind::lfo),
          ids (isLfo ? CurveIds::lfo (3) : BindableIds::chainMix().sides[BindableIds::right].curve)
    {
        if (isLfo)
            editor = std::make_unique<BezierGraphComponent> (bench.context, 3);
        else
            editor = std::make_unique<MiniBezierGraphComponent> (bench.context, ids);

        // The margin of 40 pixels lets the pointer leave the editor without leaving the window.
        editor->setBounds (40, 40, width, height);
        bench.addAndMakeVisible (*editor);
        show (bench, width + 80, height + 80);
    }

    Spot at (float x, float y) { return Spot::within (*editor, x, y); }
    void draw (const std::vector<Node>& newNodes) { bench.rig.draw (ids, newNodes); }

    // A node's y grows downwards like the pointer's, so the binding's line climbs from the bottom
    // left to the top right.
    std::vector<Node> defaultLine() const { return { { 0.0f, isLfo ? 0.5f : 1.0f }, { 1.0f, isLfo ? 0.5f : 0.0f } }; }

    /** A drag in steps of about a pixel. */
    void dragSlowly (Spot from, Spot to)
    {
        const juce::Line way (from.position, to.position);
        user.press (from);

        // The small steps make the node meet its neighbours one by one, where a single jump would
        // skip them.
        for (auto distance = 1.0f; distance < way.getLength(); ++distance)
            user.moveTo ({ *editor, way.getPointAlongLine (distance) });

        user.moveTo (to);
        user.release();
    }

    // The rule that gestures have to keep: the active nodes fill the first slots, the outer two
    // sit at x = 0 and x = 1, x never falls from one to the next though it may repeat, and the
    // slots behind them hold the default Point.
    testing::AssertionResult isInOrder() const
    {
        const auto count = nodes.countActiveNodes();

        if (count < 2 || nodes.getNode (0).x != 0.0f || nodes.getNode (count - 1).x != 1.0f)
            return testing::AssertionFailure() << "the ends are not pinned";

        for (int i = 1; i < nodes.size(); ++i)
        {
            const auto node = nodes.getNode (i);

            if (i < count ? (! node.isActive || node.x < nodes.getNode (i - 1).x) : node != Point {})
                return testing::AssertionFailure() << "slot " << i << " of " << count << " is out of order";
        }

        return testing::AssertionSuccess();
    }

    void makeRandomGesture (juce::Random& random)
    {
        constexpr int keyChoices[] { 0, 0, 0, 0, shift, alt, ctrl | alt, ctrl | shift };
        // The count may be zero, and nextInt needs a range of at least one.
        const auto node = nodes.getNode (random.nextInt (std::max (nodes.countActiveNodes(), 1)));
        const auto anywhere = [&] { return at (random.nextFloat(), random.nextFloat()); };
        // Half of the gestures aim at a node. The limit of 0.995 keeps the spot inside, since x =
        // 1 would be pixel 640, one past the last column.
        const auto spot = random.nextBool() ? at (std::min (node.x, 0.995f), std::min (node.y, 0.995f)) : anywhere();

        user.hold (keyChoices[random.nextInt (std::ssize (keyChoices))]);

        switch (random.nextInt (4))
        {
            case 0: user.click (spot); break;
            case 1: user.doubleClick (spot); break;
            case 2: user.drag (spot, anywhere()); break;
            // Ending 350 pixels further down puts the release below the editor, which is 320 high.
            default: user.drag (spot, spot.movedBy (random.nextFloat() * 1400.0f - 700.0f, 350.0f)); break;
        }
    }

    // The order of these members matters: isLfo is read to choose ids, nodes needs the state in
    // bench, and the editor comes last so that it is destroyed before the bench whose context it
    // was given.
    const bool isLfo;
    const CurveIds ids;
    PointerKeeper pointerKeeper;
    Bench bench;
    User& user = bench.user;
    PointContainer nodes { bench.rig.state(), ids };
    std::unique_ptr<CurveEditor> editor;
};

struct CurveGestures : CurveBench, testing::WithParamInterface<Kind>
{
    CurveGestures() : CurveBench (GetParam()) {}
};

struct LfoCurve : CurveBench
{
    LfoCurve() : CurveBench (Kind::lfo) {}
};

struct BindingCurve : CurveBench
{
    BindingCurve() : CurveBench (Kind::binding) {}
};

INSTANTIATE_TEST_SUITE_P (Both, CurveGestures, testing::Values (Kind::lfo, Kind::binding),
                          [] (const auto& row) { return row.param == Kind::lfo ? "Lfo" : "Binding"; });
} // namespace

TEST_P (CurveGestures, AnEmptyCurveGetsItsDefaultLineOutsideTheUndoHistory)
{
    // If filling in the default line were a step of its own, this undo would take it away.
    bench.rig.state().undo();
    EXPECT_TRUE (hasNodes (nodes, defaultLine()));
}

TEST_P (CurveGestures, EachGestureHasItsResultAndIsOneStepOfUndo)
{
    const auto [a, b, c, d] = std::tuple { zigzag[0], zigzag[1], zigzag[2], zigzag[3] };
    const auto click = [this] (float x, float y) { return [=, this] { user.click (at (x, y)); }; };
    const auto doubleClick = [this] (float x, float y) { return [=, this] { user.doubleClick (at (x, y)); }; };
    const auto drag = [this] (float x, float y, float toX, float toY)
    { return [=, this] { user.drag (at (x, y), at (toX, toY)); }; };
    // The press puts a node on the curve at (0.375, 0.5). The keys that follow turn the same drag
    // into a move of the segment on its left, so that node and b both shift by (0.0625, -0.125).
    const auto addThenMoveSegment = [this]
    {
        user.press (at (0.375f, 0.5f));
        user.hold (ctrl | alt);
        user.dragTo (at (0.4375f, 0.375f));
        user.release();
    };

    // The third number of a node is its bend, kept at the right end of the segment: 0.5 is
    // straight, and a drag of a quarter of the height makes it 0.75. With shift the node covers a
    // tenth of the way, so 0.625 becomes 0.0625. A node pulled past another changes places with it
    // in the list, and one that is pulled below the editor stops at 1.
    const struct
    {
        const char* name;
        int keys;
        std::function<void()> gesture;
        std::vector<Node> result;
    } rows[] {
        { "click on the curve", 0, click (0.375f, 0.5f), { a, b, { 0.375f, 0.5f }, c, d } },
        { "double-click on the curve", 0, doubleClick (0.375f, 0.5f), { a, b, { 0.375f, 0.5f }, c, d } },
        { "double-click beside it", 0, doubleClick (0.125f, 0.875f), { a, { 0.125f, 0.875f }, b, c, d } },
        { "pull a node out of it", 0, drag (0.375f, 0.5f, 0.4375f, 0.125f), { a, b, { 0.4375f, 0.125f }, c, d } },
        { "click on a node", 0, click (0.25f, 0.25f), { a, c, d } },
        { "double-click on a node", 0, doubleClick (0.25f, 0.25f), zigzag },
        { "move a node", 0, drag (0.25f, 0.25f, 0.125f, 0.875f), { a, { 0.125f, 0.875f }, c, d } },
        { "move it past another", 0, drag (0.25f, 0.25f, 0.875f, 0.125f), { a, c, { 0.875f, 0.125f }, d } },
        { "move it finely", shift, drag (0.25f, 0.25f, 0.875f, 0.875f), { a, { 0.3125f, 0.3125f }, c, d } },
        { "move the first node", 0, drag (0.0f, 0.5f, 0.5f, 0.125f), { { 0.0f, 0.125f }, b, c, d } },
        { "move the last node", 0, drag (0.995f, 0.5f, 0.5f, 1.1f), { a, b, c, { 1.0f, 1.0f } } },
        { "bend", alt, drag (0.375f, 0.5f, 0.1f, 0.75f), { a, b, { 0.5f, 0.75f, 0.75f }, d } },
        { "bend to the limit", alt, drag (0.375f, 0.9f, 0.375f, 0.1f), { a, b, { 0.5f, 0.75f, 0.0f }, d } },
        { "move a segment",
          ctrl | alt,
          drag (0.375f, 0.5f, 0.5f, 0.375f),
          { a, { 0.375f, 0.125f }, { 0.625f, 0.625f }, d } },
        { "move the first segment",
          ctrl | alt,
          drag (0.125f, 0.5f, 0.25f, 0.625f),
          { { 0.0f, 0.375f }, { 0.375f, 0.375f }, c, d } },
        { "move the last segment",
          ctrl | alt,
          drag (0.75f, 0.5f, 0.625f, 0.625f),
          { { 0.0f, 0.625f }, b, { 0.375f, 0.875f }, { 1.0f, 0.625f } } },
        { "add a node, then move its segment",
          0,
          addThenMoveSegment,
          { a, { 0.3125f, 0.125f }, { 0.4375f, 0.375f }, c, d } },
        { "reset", ctrl | alt | shift, doubleClick (0.75f, 0.1f), defaultLine() },
    };

    for (const auto& row : rows)
    {
        draw (zigzag);
        user.hold (row.keys);
        row.gesture();
        EXPECT_TRUE (hasNodes (nodes, row.result)) << row.name;

        // One undo has to lead back to the drawn zigzag. A gesture recorded as two steps would
        // stop halfway, and one that changed nothing must not cause the drawing itself to be
        // undone.
        bench.rig.state().undo();
        EXPECT_TRUE (hasNodes (nodes, zigzag)) << "undo: " << row.name;
    }
}

TEST_P (CurveGestures, AClickRemovesNeitherAnEndNorANodeThatWasMoved)
{
    draw (zigzag);
    user.click (at (0.0f, 0.5f));
    user.click (at (0.995f, 0.5f));
    // This spot lies beside the curve, where a single click adds nothing.
    user.click (at (0.75f, 0.1f));

    user.press (at (0.25f, 0.25f));
    // One pixel away and back ends where it began, yet it counts as a move, so the release must
    // not remove the node as a click would.
    user.moveTo (at (0.25f, 0.25f).movedBy (1.0f, 0.0f));
    user.moveTo (at (0.25f, 0.25f));
    user.release();

    EXPECT_TRUE (hasNodes (nodes, zigzag));
}

TEST_P (CurveGestures, ADoubleClickOnANodeInAStraightLineDoesNotDoubleIt)
{
    const std::vector<Node> line { { 0.0f, 0.5f }, { 0.5f, 0.5f }, { 1.0f, 0.5f } };

    draw (line);
    // Without its middle node the line still runs under the pointer, so the second click meets a
    // curve there; exactly one node has to remain.
    user.doubleClick (at (0.5f, 0.5f));
    EXPECT_TRUE (hasNodes (nodes, line));
}

TEST_P (CurveGestures, AltDoubleClickAndANewNodeStraightenTheirSegments)
{
    draw ({ { 0.0f, 0.0f }, { 0.5f, 1.0f, 0.9f }, { 1.0f, 0.0f, 0.2f } });

    user.doubleClick (at (0.75f, 0.125f));
    // The new node splits the last segment, and both halves come out straight: the bend of 0.2 at
    // the end node is gone. The first segment keeps its 0.9 until the alt double-click resets it.
    EXPECT_TRUE (hasNodes (nodes, { { 0.0f, 0.0f }, { 0.5f, 1.0f, 0.9f }, { 0.75f, 0.125f }, { 1.0f, 0.0f } }));

    user.hold (alt);
    user.doubleClick (at (0.25f, 0.9f));
    EXPECT_TRUE (hasNodes (nodes, { { 0.0f, 0.0f }, { 0.5f, 1.0f }, { 0.75f, 0.125f }, { 1.0f, 0.0f } }));
}

TEST_P (CurveGestures, ADragLeavesTheNodesThatItPassesAlone)
{
    const std::vector<Node> row {
        { 0.0f, 0.5f }, { 0.125f, 0.25f }, { 0.25f, 0.25f }, { 0.5f, 0.25f }, { 1.0f, 0.5f }
    };

    draw (row);
    dragSlowly (at (0.5f, 0.25f), at (isLfo ? 0.0f : -0.35f, 0.25f)); // a binding's node lingers at each one it passes
    // The next two checks read slot 1, which is the dragged node only if none was lost or added on
    // the way.
    ASSERT_EQ (nodes.countActiveNodes(), 5);
    EXPECT_LT (nodes.getNode (1).x, 0.12f);
    EXPECT_TRUE (hasNodes (nodes, { row[0], { nodes.getNode (1).x, 0.25f }, row[1], row[2], row[4] }));

    draw (row);
    user.hold (ctrl | alt);
    dragSlowly (at (0.1875f, 0.25f), at (0.6875f, 0.75f));
    // Both ends of the segment move by 0.5 and pass the node at 0.5, which stays in place and now
    // comes before them.
    EXPECT_TRUE (hasNodes (nodes, { row[0], row[3], { 0.625f, 0.75f }, { 0.75f, 0.75f }, row[4] }));
}

TEST_P (CurveGestures, ANodeAboveAnotherMovesSidewaysSlowly)
{
    draw ({ { 0.0f, 0.5f }, { 0.5f, 0.25f }, { 0.5f, 0.75f }, { 1.0f, 0.5f } });
    user.press (at (0.5f, 0.75f));
    user.moveTo (at (0.5f, 0.75f).movedBy (400.0f, 40.0f));
    user.release();

    // The pointer goes 400 pixels sideways, but the node only 100 on an LFO and 30 on a binding,
    // which is three 64ths. Its height follows in full: 40 of 320 pixels is 0.125.
    const auto x = 0.5f + (isLfo ? 100.0f : 30.0f) / width;
    EXPECT_TRUE (hasNodes (nodes, { { 0.0f, 0.5f }, { 0.5f, 0.25f }, { x, 0.875f }, { 1.0f, 0.5f } }));
}

TEST_P (CurveGestures, OnlyAnLfoKeepsANodeThatThePointerLeavesBehind)
{
    draw (zigzag);
    user.press (at (0.25f, 0.25f));
    user.moveTo (at (0.25f, -0.1f));
    user.moveTo (at (0.25f, 0.125f));
    user.release();

    // The pointer leaves through the top and comes back. The LFO's node follows it down again,
    // while the binding's stays at the top edge, where it was pushed.
    EXPECT_NEAR (nodes.getNode (1).y, isLfo ? 0.125f : 0.0f, 1.0e-4f);
}

TEST_P (CurveGestures, ThePointerHidesDuringADragAndReturnsOnTheNode)
{
    draw (zigzag);
    user.hold (shift);
    user.press (at (0.25f, 0.25f));
    user.dragTo (at (0.875f, 0.875f));
    EXPECT_TRUE (editor->getMouseCursor() == juce::MouseCursor::NoCursor);

    user.release();
    EXPECT_TRUE (editor->getMouseCursor() == juce::MouseCursor::NormalCursor);
    // The fine drag leaves the node at 0.3125 of either side, pixel 200 by 100, far from where the
    // pointer was dragged to, so the pointer has to be put back on the node.
    EXPECT_EQ (editor->getLocalPoint (nullptr, juce::Desktop::getMousePosition()).toString(), "200, 100");
}

TEST_P (CurveGestures, AFullCurveTakesNoMoreNodes)
{
    // Neighbouring spots are only some 14 pixels apart, so the heights alternate to keep a
    // double-click off the node made before it.
    for (int i = 1; i <= 45; ++i)
        user.doubleClick (at (static_cast<float> (i) / 46.0f, i % 2 == 0 ? 0.02f : 0.98f));

    EXPECT_EQ (nodes.countActiveNodes(), isLfo ? 40 : 7);
    // The limit includes the two ends, so the first 38 nodes fit on an LFO and the first 5 on a
    // binding. The last inner slot shows that later ones were refused and did not replace any.
    EXPECT_NEAR (nodes.getNode (nodes.size() - 2).x, static_cast<float> (nodes.size() - 2) / 46.0f, 0.002f);
    EXPECT_TRUE (isInOrder());
}

TEST_P (CurveGestures, TheRandomFillNeedsItsKeyAndIsOneStepOfUndo)
{
    draw (zigzag);
    user.hold (ctrl | shift);
    // The key is asked for through a function, which the test replaces instead of pressing it.
    // Without it the double-click adds one ordinary node to the four.
    editor->isRandomKeyDown = [] { return false; };
    user.doubleClick (at (0.75f, 0.125f));
    EXPECT_EQ (nodes.countActiveNodes(), 5);

    draw (zigzag);
    editor->isRandomKeyDown = [] { return true; };
    user.doubleClick (at (0.375f, 0.5f));
    EXPECT_EQ (nodes.countActiveNodes(), isLfo ? 11 : 7);
    EXPECT_TRUE (isInOrder());

    for (int i = 0; i < nodes.countActiveNodes(); ++i)
        EXPECT_LE (nodes.getNode (i).bend, 0.25f);

    bench.rig.state().undo();
    EXPECT_TRUE (hasNodes (nodes, zigzag));
}

TEST_P (CurveGestures, RandomGesturesKeepTheNodesInOrder)
{
    constexpr int seed = 20;
    juce::Random random (seed);
    auto mostNodes = 0;

    for (int i = 0; i < 1500; ++i)
    {
        // Snapping changes every 50 gestures, so both ways of placing a node meet curves of many
        // shapes.
        bench.rig.set (LfoIds (3).snap, i / 50 % 2);
        makeRandomGesture (random);
        ASSERT_TRUE (isInOrder()) << "seed " << seed << ", gesture " << i;
        mostNodes = std::max (mostNodes, nodes.countActiveNodes());
    }

    // Guards the test itself: a run that stayed on nearly empty curves would prove little about
    // the order.
    EXPECT_GE (mostNodes, isLfo ? 15 : 7) << "the run never got to a crowded curve";
}

TEST_P (CurveGestures, ACurveThatLosesItsNodesSurvivesEveryGesture)
{
    constexpr int seed = 7;
    juce::Random random (seed);
    SCOPED_TRACE (testing::Message() << "seed " << seed);

    for (int i = 0; i < 100; ++i)
    {
        // The curve has no node or a single one in the middle, so neither end that gestures
        // normally rely on is there.
        draw (std::vector<Node> (static_cast<size_t> (i % 2), { 0.5f, 0.5f }));
        makeRandomGesture (random);
        EXPECT_LE (nodes.countActiveNodes(), 2);
    }

    // Lets go of the keys that the last random gesture left held.
    user.hold ({});
    draw (zigzag);
    user.press (at (0.5f, 0.75f));
    // The dragged node vanishes under the pointer. The rest of the drag, a repaint and the release
    // must not write it back into slot 2.
    draw ({});
    user.dragTo (at (0.1f, 0.1f));
    picture (*editor);
    user.release();
    EXPECT_EQ (nodes.getNode (2), Point {});
}

TEST_P (CurveGestures, ARestoreEndsTheDragUnderWay)
{
    draw (zigzag);
    const auto saved = bench.rig.state().snapshot();

    draw (defaultLine());
    user.hold (ctrl | alt);
    user.press (at (0.5f, 0.5f));
    // The segment under the pointer belongs to the line that the restore replaces, so the rest of
    // the drag must leave the restored nodes alone.
    bench.rig.state().restore (saved);
    user.dragTo (at (0.6f, 0.1f));
    user.release();

    EXPECT_TRUE (hasNodes (nodes, zigzag));
}

TEST_F (LfoCurve, ADraggedNodeSnapsToTheChosenGrid)
{
    const struct
    {
        int snap, gridIndex;
        // Grid 4 has steps of an eighth, so 0.3 goes to 0.25 and 0.32 to 0.375, while 0.3125,
        // exactly between the two, goes down. Both coordinates snap alike.
        float dropped, landed;
    } rows[] { { 0, 4, 0.3f, 0.3f },    { 1, 4, 0.3f, 0.25f },       { 1, 4, 0.3125f, 0.25f },
               { 1, 4, 0.32f, 0.375f }, { 1, 1, 0.3f, 1.0f / 3.0f }, { 1, 8, 0.3f, 0.3125f } };

    for (const auto& [snap, gridIndex, dropped, landed] : rows)
    {
        bench.rig.set (LfoIds (3).snap, snap);
        bench.rig.set (LfoIds (3).grid, gridIndex);
        draw ({ zigzag[0], zigzag[2], zigzag[3] });
        user.drag (at (0.5f, 0.75f), at (dropped, dropped));
        EXPECT_TRUE (hasNodes (nodes, { zigzag[0], { landed, landed }, zigzag[3] })) << dropped << ", " << gridIndex;
    }
}

TEST_F (LfoCurve, TheHelpLineTellsWhatThePointerIsOver)
{
    // A reference, so each check below sees the text as it is at that moment.
    const auto& helpText = bench.rig.context().helpText;
    draw (zigzag);

    user.moveTo (at (0.25f, 0.25f));
    EXPECT_TRUE (helpText.startsWith ("Double click on the graph to add a node."));
    user.moveTo (at (0.375f, 0.5f));
    EXPECT_TRUE (helpText.startsWith ("Alt to set the bend."));
    user.moveTo (at (0.375f, 0.9f));
    EXPECT_EQ (helpText, "");

    user.moveTo (at (0.0f, 0.5f));
    // Leaving the editor from a node has to clear the text too.
    user.moveTo (at (-0.01f, 0.5f));
    EXPECT_EQ (helpText, "");
}

TEST_F (LfoCurve, ThePlayheadRunsWithTheHost)
{
    const auto playheadIsAt = [this] (float phase)
    { return picture (*editor).getPixelAt (juce::roundToInt (phase * width), 20) == juce::Colour (0xff6480a4); };

    bench.rig.prepare();

    for (const auto quarterNotes : { 0.3, 0.7 })
    {
        bench.rig.ppqPosition = quarterNotes;
        bench.rig.render (silence (bench.rig.blockSize));
        // The cycle is counted in quarter notes, and the remainder of the division is the place
        // within it.
        const auto phase = static_cast<float> (std::fmod (quarterNotes / bench.rig.context().curveCycle[3], 1.0));

        // Rendering alone does not move the drawn playhead; that happens once the message loop
        // runs.
        EXPECT_FALSE (playheadIsAt (phase));
        EXPECT_TRUE (runMessageLoopUntil ([&] { return playheadIsAt (phase); }));
    }
}

TEST_F (BindingCurve, ADraggedNodeLandsOnA64th)
{
    draw (zigzag);
    user.drag (at (0.25f, 0.25f), at (0.3f, 0.6f));
    // 0.3 x 64 = 19.2 and 0.6 x 64 = 38.4, rounded to 19 and 38.
    EXPECT_TRUE (hasNodes (nodes, { zigzag[0], { 19.0f / 64.0f, 38.0f / 64.0f }, zigzag[2], zigzag[3] }));
}

TEST_F (BindingCurve, TurnsGreyAsItFills)
{
    const juce::Colour blue { 0xff4c4c84 }, grey { 0xff9a9a9a };

    for (const auto& [count, segments, markers] :
         { std::tuple { 5, blue, blue }, { 6, grey, blue }, { 7, grey, grey } })
    {
        // The half pixel centres the line on row 100. The inner nodes share x = 0.5, so column 105
        // shows a bare segment and column 320 a marker.
        std::vector<Node> line (static_cast<size_t> (count), { 0.5f, 100.5f / height });
        line.front().x = 0.0f;
        line.back().x = 1.0f;
        draw (line);

        const auto image = picture (*editor);
        EXPECT_EQ (image.getPixelAt (105, 100), segments) << count;
        EXPECT_EQ (image.getPixelAt (width / 2, 100), markers) << count;
    }
}
} // namespace Korvanth::Testing
