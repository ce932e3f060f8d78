/*
 * Checks the effect viewers at three levels: when they tick, prepare and paint, whether every
 * variant reacts to modulation, and where single curves lie to the pixel. Tests change parameters,
 * bindings and curve outputs through the rig, then tick a viewer or take its picture and look at
 * the result. A tick's return value tells whether something changed. Timing is tested with a
 * viewer that merely counts its calls, the drawing with the real viewers.
 */
#include "slots/bitcrush/InletBITCRUSHViewer.h"
#include "slots/delay/InletTIMEViewer.h"
#include "slots/reverb/InletVERBViewer.h"
#include "slots/saturator/InletSATURATORViewer.h"
#include "slots/utility/InletUTILITYViewer.h"
#include "support/Window.h"

#include <gtest/gtest.h>

namespace Korvanth::Testing
{
namespace
{
constexpr SlotAddress slot { 1, 3 };
// The pixel positions in the tests below are worked out for this size; 4 px are a hundredth of the
// width.
constexpr int width = 400, height = 200;
// Sources are numbered with the LFOs first and the macros after them, so this index goes with
// macroValue[0].
constexpr int firstMacro = InletDefinitions::lfoCount;

// Stands in for a real viewer: it counts the calls it gets and notes the value of the slot's first
// slider at each painting, which tells apart what was ticked from what was shown.
struct CountingViewer final : EffectViewer
{
    explicit CountingViewer (EditorContext& editorContext)
        : EffectViewer (editorContext, Testing::slot, EffectKind::reverb)
    {
    }

    void prepare() override { ++preparations; }
    void paintPicture (juce::Graphics&) override { paintedValue = valueOf (S01); }

    // Passes on what it is told, so this viewer reports no movement of its own.
    bool advance (bool controlsHaveChanged) override
    {
        ++ticks;
        return controlsHaveChanged;
    }

    int preparations = 0, ticks = 0;
    // Lies outside the values that the tests set, so a viewer that was not painted cannot pass for
    // an up-to-date one.
    float paintedValue = -1.0f;
};

// Goes by the first picture's size, so both should come from a viewer of the same size. A single
// pixel that differs is enough.
bool areAlike (const juce::Image& a, const juce::Image& b)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

/** The first row from the top in which a column is clearly darker than the grid. */
int topOfDrawing (const juce::Image& image, int x)
{
    // A column without any drawing gives the image's height, which is far from the positions the
    // tests expect.
    auto y = 0;

    while (y < image.getHeight() && image.getPixelAt (x, y).getPerceivedBrightness() > 0.86f)
        ++y;

    return y;
}

// Joins the test fixture with the bench, whose rig and context every viewer made here shares.
struct Viewers : testing::Test, Bench
{
    // Sets up the slot before it builds the viewer. The values go to the sliders from the first
    // one on, and sliders beyond the list are not touched. The viewer is neither ticked nor
    // started, which is left to the caller.
    template <typename Viewer>
    std::unique_ptr<Viewer> make (EffectKind kind, int variant, const std::vector<float>& values = {})
    {
        rig.setEffect (slot, kind, variant);

        for (int slider = 0; const auto value : values)
            rig.set (BindableIds::slotSlider (slot, slider++).value, value);

        auto viewer = std::make_unique<Viewer> (context, slot);
        viewer->setSize (width, height);
        return viewer;
    }

    template <typename Viewer>
    void expectEveryVariantToMoveAndRest (EffectKind kind)
    {
        // The first slider and the first button hang on the same source, so one curve output moves
        // variants that use either of them.
        rig.bind (BindableIds::slotSlider (slot, 0).sides[BindableIds::right], 2, 0.6f);
        rig.bind (BindableIds::slotButton (slot, 0).sides[BindableIds::left], 2);

        for (int variant = 0; const auto& name : EffectDescription::of (kind).getAllTypeNames())
        {
            SCOPED_TRACE (name);
            // The variant before left this output at 1, so it has to go back before the picture at
            // rest is taken.
            rig.context().curveOutput[2] = 0.0f;
            const auto viewer = make<Viewer> (kind, variant++, { 0.3f });
            const auto before = picture (*viewer);
            EXPECT_FALSE (viewer->tick());

            // The change must be reported by the very next tick. One more tick, whose result is
            // left open, gives the viewer time to settle before it has to report rest again.
            rig.context().curveOutput[2] = 1.0f;
            EXPECT_TRUE (viewer->tick());
            viewer->tick();
            EXPECT_FALSE (areAlike (before, picture (*viewer)));
            EXPECT_FALSE (viewer->tick());

            // Nothing is compared here: painting merely has to get through with no area at all,
            // with a single pixel and with less than the canvas.
            for (const auto size : { 0, 1, 9 })
            {
                viewer->setSize (size, size);
                juce::Image canvas (juce::Image::RGB, 10, 10, true);
                juce::Graphics g (canvas);
                viewer->paint (g);
            }
        }
    }
};
} // namespace

TEST_F (Viewers, EveryVariantMovesWithModulationAndRestsWithoutIt)
{
    expectEveryVariantToMoveAndRest<InletSATURATORViewer> (EffectKind::saturator);
    expectEveryVariantToMoveAndRest<InletBITCRUSHViewer> (EffectKind::bitcrush);
    expectEveryVariantToMoveAndRest<InletTIMEViewer> (EffectKind::delay);
    expectEveryVariantToMoveAndRest<InletVERBViewer> (EffectKind::reverb);
    expectEveryVariantToMoveAndRest<InletUTILITYViewer> (EffectKind::utility);
}

TEST_F (Viewers, ANewBindingOrCurveShowsOnTheNextTick)
{
    const auto control = BindableIds::slotSlider (slot, 0);
    CountingViewer viewer (context);
    viewer.setSize (width, height);
    rig.set (control.value, 0.1f);
    rig.context().macroValue[0] = 0.25f;
    // Takes in the values set so far, so that the ticks below have nothing new to notice but the
    // binding and then the curve.
    viewer.tick();

    const auto valueAfterTick = [&]
    {
        viewer.tick();
        picture (viewer);
        return viewer.paintedValue;
    };

    // The macro has stood at 0.25 since before the last tick, so only the binding itself can bring
    // the viewer to read the value anew.
    rig.bind (control.sides[BindableIds::left], firstMacro);
    EXPECT_NEAR (valueAfterTick(), 0.1f + 0.25f, 1e-4f);

    // The points' y counts downwards: at the macro's 0.25 the line lies at y 0.25, which is worth
    // 1 - 0.25 = 0.75.
    rig.draw (control.sides[BindableIds::left].curve, { { 0.0f, 0.0f }, { 1.0f, 1.0f } });
    EXPECT_NEAR (valueAfterTick(), 0.1f + 0.75f, 1e-4f);
}

TEST_F (Viewers, NoWorkIsDoneOutOfSight)
{
    // One viewer is in view, one is visible itself but on a hidden page, and one lies on a visible
    // page below the window's lower edge.
    CountingViewer seen (context), hidden (context), scrolledAway (context);
    juce::Component hiddenPage, longList;

    addAndMakeVisible (seen);
    addChildComponent (hiddenPage);
    addAndMakeVisible (longList);
    hiddenPage.addAndMakeVisible (hidden);
    longList.addAndMakeVisible (scrolledAway);
    show (*this, width, height);
    hiddenPage.setSize (width, height);
    // The list is 600 px high and its viewer starts at 400, while the window ends at 200.
    longList.setSize (width, 3 * height);
    scrolledAway.setTopLeftPosition (0, 2 * height);

    for (auto* viewer : { &seen, &hidden, &scrolledAway })
    {
        viewer->setSize (width, height);
        viewer->start (100);
    }

    // Waiting for several ticks of the viewer in sight gives the other two the same time in which
    // to do something wrong.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return seen.ticks > 3; }));
    EXPECT_EQ (seen.preparations, 1);
    EXPECT_EQ (hidden.preparations + hidden.ticks + scrolledAway.preparations + scrolledAway.ticks, 0);

    // What comes into sight is up to date in its first frame.
    rig.set (BindableIds::slotSlider (slot, 0).value, 0.25f);
    // At -400 the list brings its viewer to the window's top. The message loop does not run before
    // the picture, so the first painting itself has to fetch the new value.
    longList.setTopLeftPosition (0, -2 * height);
    picture (*this);
    EXPECT_EQ (scrolledAway.paintedValue, 0.25f);
}

TEST_F (Viewers, AResizeSpeedsUpARunningViewerOnly)
{
    CountingViewer running (context), stopped (context);
    auto closed = std::make_unique<CountingViewer> (context);

    // The viewers are resized before they start, and the message loop has not run yet, so the slow
    // interval still holds below: 1000 / 6 gives 166 ms.
    for (auto* viewer : { closed.get(), &stopped, &running })
    {
        viewer->setSize (width, height);
        viewer->start (6);
    }

    EXPECT_EQ (running.getTickIntervalMs(), 166);
    // One viewer is stopped and one destroyed before the loop runs, so whatever a resize leaves
    // for later must cope with both. The running one goes to 33 ms, or 30 ticks a second.
    stopped.start (0);
    closed.reset();

    ASSERT_TRUE (runMessageLoopUntil ([&] { return running.getTickIntervalMs() == 33; }));
    EXPECT_FALSE (stopped.isRunning());
}

TEST_F (Viewers, SaturatorTransferFunctions)
{
    struct Case
    {
        int type;
        float x, y;
    };

    // The folding curve's value for an input of 2, about -0.351. The case below uses -2 and the
    // opposite sign, as the curve is the same on both sides but for its sign.
    const auto folded =
        (-12.0f * (0.8333f * 2 - 0.5f) + 17.647f * (0.5743f * 2 - 1.0338f) + 10.0f) * std::pow (10.0f, -0.75f);
    // Type 1 needs two cases because its sides differ: it bends negative input and leaves positive
    // input as it is. Types 3 to 6 turn -1 into a positive value that grows by 0.25 from type to
    // type.
    const Case cases[] { { 0, 1.0f, std::tanh (1.0f) },
                         { 1, -1.0f, std::tanh (-1.0f) },
                         { 1, 0.9f, 0.9f },
                         { 2, -3.0f, -1.0f },
                         { 3, -1.0f, 0.25f },
                         { 4, -1.0f, 0.5f },
                         { 5, -1.0f, 0.75f },
                         { 6, -1.0f, 1.0f },
                         { 7, 1.0f, std::sin (1.0f) },
                         { 8, -2.0f, -folded } };

    for (const auto& [type, x, y] : cases)
    {
        const auto viewer = make<InletSATURATORViewer> (EffectKind::saturator, type);
        viewer->tick();
        EXPECT_NEAR (viewer->transfer (x), y, 1e-4f) << type;
    }
}

TEST_F (Viewers, CurvesLieWhereTheirFormulasPutThem)
{
    // With the pan at 0 the right curve is the upper one, and is not shifted.
    const auto undriven = picture (*make<InletSATURATORViewer> (EffectKind::saturator, 2, { 0, 0, 0, 1, 0, 1 }));
    // At column 302 this comes to (0.8 * 0.245 + 0.1) * 190, or about row 56. The tolerance leaves
    // room for the line's width and smoothing.
    EXPECT_NEAR (topOfDrawing (undriven, 302), (0.8 * (1 - 302.0 / width) + 0.1) * 0.95 * height, 1.5);

    const auto clipped = picture (*make<InletSATURATORViewer> (EffectKind::saturator, 2, { 1, 0, 0, 1, 0, 1 }));
    // With full drive the curve is already flat at column 52, at row 133; without drive it would
    // lie near row 151 there.
    EXPECT_NEAR (topOfDrawing (clipped, 52), 0.7 * 0.95 * height, 1.5);

    // At the lowest rate the hold takes its first sample after 40 steps of 4 px, and keeps it as long.
    const auto crushed = picture (*make<InletBITCRUSHViewer> (EffectKind::bitcrush, 0, { 0, 0, 0, 1, 0, 1 }));
    // The first sample falls at 0.4 of the cycle, about 2.51 radians. The sine is interpolated
    // between its values at 2 and 3, which gives about 0.515 and not the true 0.588.
    const auto sample = std::lerp (std::sin (2.0), std::sin (3.0), 0.4 * juce::MathConstants<double>::twoPi - 2.0);
    // Before the first sample, up to column 160, the hold is at 0 and the line at row 80. Columns
    // 164 and 308 lie near the two ends of the next hold, both at about row 121.
    EXPECT_NEAR (topOfDrawing (crushed, 100), 0.5 * 0.8 * height, 1.5);

    for (const auto x : { 164, 308 })
        EXPECT_NEAR (topOfDrawing (crushed, x), (sample + 1.0) * 0.5 * 0.8 * height, 1.5);

    // A dotted delay of the longest time, without feedback: at the middle the bend is 0.75 and the decay 0.5.
    const auto echoes = picture (*make<InletTIMEViewer> (EffectKind::delay, 3, { 1, 0, 0, 0, 0, 1 }));
    // The cosine is about -0.383, which the decay halves, so the line is expected near row 65.
    const auto wave = std::cos (0.25 * juce::MathConstants<double>::twoPi * (0.5 + 0.75));
    EXPECT_NEAR (topOfDrawing (echoes, width / 2 + 2), (wave * 0.5 + 1.0) * 0.5 * 0.8 * height, 1.5);

    // The room's second disc would lie above the viewer.
    const auto room = picture (*make<InletVERBViewer> (EffectKind::reverb, 0, { 0, 0, 0, 0, 0, 1 }));
    // Column 58. A top in the first two rows means that the drawing starts at the viewer's upper
    // edge there.
    EXPECT_LE (topOfDrawing (room, juce::roundToInt ((0.07 + 0.075) * width)), 1);
}

TEST_F (Viewers, LatchAndGlitchFollowTheHostAndTheBoundCurve)
{
    constexpr int latch = 4, glitch = 5, y = 10;
    const auto viewer = make<InletUTILITYViewer> (EffectKind::utility, latch, { 1.0f, 1.0f });
    viewer->tick();

    // 11 is 3 past a multiple of 4, so the bar must end at three quarters of the width: column 298
    // is still dark and column 302 is bright.
    rig.context().ppqPosition = 11.0f;
    EXPECT_TRUE (viewer->tick());
    const auto bar = picture (*viewer);
    EXPECT_LT (bar.getPixelAt (width * 3 / 4 - 2, y).getPerceivedBrightness(), 0.8f);
    EXPECT_GT (bar.getPixelAt (width * 3 / 4 + 2, y).getPerceivedBrightness(), 0.9f);

    // The same viewer stays in use, so it has to follow the slot's new variant without being built
    // again.
    rig.setEffect (slot, EffectKind::utility, glitch);
    rig.bind (BindableIds::slotButton (slot, 0).sides[BindableIds::left], 7);
    // The half puts the phase in the middle of pixel column 280, so rounding cannot move the line
    // to a neighbour.
    rig.context().curvePhase[7] = 280.5f / width;
    rig.context().curveOutput[7] = 0.25f;
    const auto lines = picture (*viewer);
    // A difference above 240 needs one channel nearly full and the other nearly empty, which
    // smoothing over two columns would not give.
    EXPECT_GT (lines.getPixelAt (280, y).getRed() - lines.getPixelAt (280, y).getBlue(), 240);
    EXPECT_GT (lines.getPixelAt (180, y).getBlue() - lines.getPixelAt (180, y).getRed(), 240);
}
} // namespace Korvanth::Testing
