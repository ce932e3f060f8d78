#include "controls/Backgrounds.h"
#include "engines/Prototypes.h"
#include "slots/filter/InletFLTRViewer.h"
#include "slots/flanger/InletFLNGViewer.h"
#include "support/Window.h"

#include <gtest/gtest.h>

namespace Korvanth::Testing
{
namespace
{
constexpr SlotAddress slot { 0, 2 };
constexpr int width = 600, height = 200;

struct ResponseViewers : testing::Test, Bench
{
    template <typename Viewer>
    std::unique_ptr<Viewer> make (EffectKind kind, const juce::String& variant, float first, float second)
    {
        rig.setEffect (slot, kind, EffectDescription::of (kind).getAllTypeNames().indexOf (variant));
        setSlider (1, first);
        setSlider (2, second);

        auto viewer = std::make_unique<Viewer> (context, slot);
        viewer->setSize (width, height);
        return viewer;
    }

    void setSlider (int number, float value) { rig.set (BindableIds::slotSlider (slot, number - 1).value, value); }
};

/** The first row of a column that the grid alone would have painted otherwise. */
int topOfCurve (EffectViewer& viewer, double x)
{
    const auto image = picture (viewer);
    juce::Image grid (juce::Image::RGB, width, height, true);
    {
        juce::Graphics g (grid);
        paintViewerGrid (g, grid.getBounds());
    }

    const auto column = static_cast<int> (x);
    auto y = 0;

    while (y < height && image.getPixelAt (column, y) == grid.getPixelAt (column, y))
        ++y;

    return y;
}

int countRepaints (EffectViewer& viewer, int ticks)
{
    auto repaints = 0;

    while (--ticks >= 0)
        repaints += viewer.tick() ? 1 : 0;

    return repaints;
}

double rowOf (double decibels, double panFactor)
{
    return height * (36.0 - decibels) / 72.0 * panFactor;
}

double columnOfBin (double bin)
{
    return 1.3 * width * std::log ((20.0 + bin * 21000.0 / 1024.0) / 50.0) / std::log (420.0);
}
} // namespace

TEST_F (ResponseViewers, TheFilterDrawsItsGainAtTheCutoffAndLeansWithThePan)
{
    // At a resonance of one half, Q is 1.6036. A ladder is drawn as two sections with pi / 8 and 3 pi / 8 of that.
    for (const auto& [variant, decibels] : { std::pair { "LP 12", 4.10 }, { "LDR LP 24", 1.51 }, { "Peak", -18.06 } })
    {
        const auto viewer = make<InletFLTRViewer> (EffectKind::filter, variant, 0.5f, 0.5f);

        for (const auto& [pan, factor] : { std::pair { 0.5f, 0.925 }, { 1.0f, 0.75 } })
        {
            setSlider (3, pan);
            EXPECT_TRUE (viewer->tick());
            EXPECT_NEAR (topOfCurve (*viewer, 1.1 * width / 2), rowOf (1.4125 * decibels, factor), 2.0) << variant;
            EXPECT_FALSE (viewer->tick());
        }
    }
}

TEST_F (ResponseViewers, TheStateVariableFilterIsDrawnFromItsImpulseResponse)
{
    const auto viewer = make<InletFLTRViewer> (EffectKind::filter, "SVF LP 12", 0.6f, 0.5f);
    const auto cutoffBin = Analysis::hertzOf (0.6) * 1024.0 / 44100.0;

    EXPECT_NEAR (topOfCurve (*viewer, columnOfBin (cutoffBin)), rowOf (1.995 * 20.0 * std::log10 (0.6 * 1.2536), 0.95),
                 2.0);
}

TEST_F (ResponseViewers, TheFlangerDrawsTheTeethOfAComb)
{
    // 2.5 ms and a loop gain of 1.545 x 0.157: the teeth lie at the odd multiples of 200 Hz.
    const auto viewer = make<InletFLNGViewer> (EffectKind::flanger, "CP", 0.0f, 0.0f);
    countRepaints (*viewer, 200);

    for (const auto& [bin, gain] : { std::pair { 14, 1.0 / (1.0 - 0.242) }, { 28, 1.0 / (1.0 + 0.242) } })
        EXPECT_NEAR (topOfCurve (*viewer, columnOfBin (bin)), rowOf (20.0 * std::log10 (1.25 * gain), 0.825), 2.0);
}

TEST_F (ResponseViewers, ThePlainFlangerShowsItsEchoOnTheFirstTick)
{
    // Its delay, 30.6 to 36.6 ms, lies beyond the 1024 samples that are transformed: one echo, at 0 dB and a gain of
    // 1.25, seen with the pan in the middle. The next impulse comes 22 ticks later.
    for (const auto sweep : { 0.0f, 0.5f, 1.0f })
    {
        const auto viewer = make<InletFLNGViewer> (EffectKind::flanger, "FP", sweep, 0.0f);
        ASSERT_TRUE (viewer->tick());

        for (const auto bin : { 4, 40, 200 })
            EXPECT_NEAR (topOfCurve (*viewer, columnOfBin (bin)), rowOf (20.0 * std::log10 (1.25), 0.825), 2.0)
                << "sweep " << sweep << ", bin " << bin;
    }
}

TEST_F (ResponseViewers, TheFlangerComesToRestUnlessItSweeps)
{
    for (const auto& name : InletFLNGRDefinitions::getAllTypeNames())
    {
        const auto viewer = make<InletFLNGViewer> (EffectKind::flanger, name, 0.4f, 0.1f);
        countRepaints (*viewer, name.startsWith ("FM") ? 10 : 400);
        EXPECT_EQ (countRepaints (*viewer, 44) > 0, name.startsWith ("FM")) << name;

        setSlider (1, 0.5f);
        EXPECT_TRUE (viewer->tick()) << name;
    }
}
} // namespace Korvanth::Testing
