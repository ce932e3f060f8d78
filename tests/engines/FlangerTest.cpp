/*
 * Checks the flanger effect by comparing the complex spectrum of its impulse response, phase
 * included, with closed formulas for its phasers, combs and flangers. The response tests settle
 * the rig with silence, send a very small impulse and hand the output to expectResponse, which
 * adds the high pass common to these types. Other tests time the sweep, check that a change of
 * variant empties the delay line, and run CombKernel alone against JUCE's limiter and at its
 * shortest delays.
 */
#include "engines/Analysis.h"
#include "engines/Prototypes.h"
#include "engines/flanger/CombKernel.h"
#include "support/SlotRig.h"

#include <gtest/gtest.h>

namespace Korvanth::Testing
{
namespace
{
using namespace Analysis;

constexpr auto smallLevel = 0.001f; // far below the limiter's and the ladders' knees
constexpr auto limiterGain = 1.5452544;
constexpr double testFrequencies[] { 130.0, 410.0, 777.0, 1530.0, 3100.0, 9050.0 };

double feedbackOf (double control)
{
    return 0.1 + 0.8 * std::sqrt (control);
}

void expectResponse (const Audio& output, int channel, const std::function<Complex (Prototypes)>& kernel)
{
    for (const auto hertz : testFrequencies)
    {
        const Prototypes p { hertz };
        // The one-pole high pass at 225 Hz belongs to the expected output of all variants tested
        // this way, so the kernels passed in leave it out.
        const auto expected = p.high (225.0) * kernel (p);
        const auto measured = spectrumAt (samplesOf (output, channel), hertz, p.sampleRate) / double { smallLevel };

        EXPECT_LT (std::abs (measured - expected), 0.005 * std::abs (expected) + 0.002)
            << measured << " is not " << expected << " at " << hertz << " Hz in channel " << channel;
    }
}
} // namespace

TEST (Flanger, PhasersAreAllPassChainsInALoop)
{
    constexpr auto sweep = 0.55f, feedback = 0.3f;

    for (int type = 0; const auto stages : { 2, 4, 8, 16, 24, 32, 2, 4, 8, 16 })
    {
        SCOPED_TRACE (type);
        // This and the trace need the type before selectVariant increments it below.
        const auto isNotched = type >= 6;

        SlotRig rig (EffectKind::flanger);
        rig.selectVariant (type++);
        rig.setSlider (1, sweep);
        rig.setSlider (2, feedback);
        rig.prepare();
        rig.render (silence (4096));
        const auto output = rig.render (impulse (16384, smallLevel));

        const auto phaser = [&] (Prototypes p)
        {
            const auto f = hertzOf (sweep);
            // Low minus high of a one-pole pair is (1 - s) / (1 + s), an all-pass of magnitude 1,
            // so the chain turns the phase and leaves the level alone.
            const auto chain = std::pow (p.low (f) - p.high (f), stages);
            Complex input = 1.0;

            // The notched types subtract a band-pass ladder at each odd multiple of f below the
            // number of stages: 1 for two stages, 1 and 3 for four, 1 to 15 for sixteen.
            for (auto harmonic = 1; isNotched && harmonic < stages; harmonic += 2)
                input -= p.ladder (harmonic * f, 0.5 * 0.95 * feedback + 0.15, 1.2, 2);

            // The loop feeds the output back inverted and one sample late, which puts the plus
            // sign in the denominator.
            return input * chain / (1.0 + feedbackOf (0.95 * feedback) * p.delay (1) * chain);
        };

        expectResponse (output, 0, phaser);
        expectResponse (output, 1, phaser);
    }
}

TEST (Flanger, CombsAndFlangersHaveTheirDelayFeedbackAndTone)
{
    constexpr auto feedback = 0.1f, amount = 0.8f;

    // At S01 = 0.6, but for the swept ones: at 0 they stand still.
    const std::pair<const char*, double> delaysInMs[] {
        { "CP", 8.6 },   { "CPE", 63.5 },  { "CN", 3.1 },     { "CNE", 30.1 },    { "CPLP", 8.6 },   { "CNLP", 3.1 },
        { "CPHP", 8.6 }, { "CNHP", 3.1 },  { "CPW", 8.6 },    { "CPEW", 63.5 },   { "CNW", 3.1 },    { "CNEW", 30.1 },
        { "FP", 34.2 },  { "FN", 2.75 },   { "FPLP", 34.2 },  { "FNLP", 2.75 },   { "FPHP", 34.2 },  { "FNHP", 2.75 },
        { "FMP", 42.6 }, { "FMN", 1.375 }, { "FMPLP", 42.6 }, { "FMNLP", 1.375 }, { "FMPHP", 42.6 }, { "FMNHP", 1.375 },
    };

    for (const auto& row : delaysInMs)
    {
        const juce::String name (row.first);
        SCOPED_TRACE (name);
        const auto sweep = name.startsWith ("FM") ? 0.0f : 0.6f;
        // The variant names drive the expectations: the first letter tells combs from flangers,
        // and an N anywhere marks the types that subtract the input.
        const auto isComb = name.startsWith ("C"), isNegative = name.contains ("N");

        SlotRig rig (EffectKind::flanger, name);
        rig.setSlider (1, sweep);
        rig.setSlider (2, feedback);
        rig.setSlider (5, amount);
        rig.prepare();
        rig.render (silence (16384));
        const auto output = rig.render (impulse (48000, smallLevel));

        const auto comb = [&] (Prototypes p, double lagMs)
        {
            // For a comb this is 0.095 + 0.005 = 0.1, for a flanger 0.095.
            const auto control = 0.95 * feedback + (isComb ? 0.005 : 0.0);
            // Delays are cut to whole samples: 8.6 ms is 412.8 samples and becomes 412. The tiny
            // addition keeps a product that rounds to just below a whole number from losing a
            // sample.
            const auto delay = p.delay (std::floor (48.0 * (row.second + lagMs) + 1.0e-6));
            // The limiter sits in the loop, so its small-signal gain multiplies the feedback. For
            // a comb that makes 1.545 x 0.75 x 0.353, a loop gain of about 0.41.
            const auto delayed = delay / (1.0 + limiterGain * 0.75 * feedbackOf (control) * delay);
            const auto q = easedValue (std::sqrt (0.5), 1.8, amount);
            const auto tone = name.endsWith ("LP")   ? p.low (hertzOf (sweep), q)
                              : name.endsWith ("HP") ? p.high (hertzOf (sweep), q)
                                                     : 1.0;

            // The positive types play the delayed signal without the input. For a positive flanger
            // the control also acts as an attenuation in decibels, here a factor of about 0.989.
            return tone * (isNegative ? delayed - 1.0 : delayed * (isComb ? 1.0 : std::pow (10.0, -control / 20.0)));
        };

        expectResponse (output, 0, [&] (Prototypes p) { return comb (p, 0.0); });
        // Variants ending in W delay the right channel by 15 ms more than the left.
        expectResponse (output, 1, [&] (Prototypes p) { return comb (p, name.endsWith ("W") ? 15.0 : 0.0); });
    }
}

TEST (Flanger, TheSweepReachesItsEndsAtItsRate)
{
    constexpr auto rate = 8000;

    // A sine of 0.1 Hz peaks after 2.5 s and 7.5 s, and the glide lags by a quarter of a second.
    for (const auto& [variant, longestMs, shortestMs] : { std::tuple { "FMP", 44.4, 40.8 }, { "FMN", 2.125, 0.625 } })
    {
        SlotRig rig (EffectKind::flanger, variant);
        rig.setSlider (1, 0.3f);
        rig.setSlider (2, 0.0f);
        rig.setSlider (5, 1.0f);
        rig.prepare (rate);
        // This is 22000 samples or 2.75 s, the first peak plus the lag. The impulse render below
        // lasts 5 s, half a period, so the second impulse meets the opposite end of the sweep at
        // 7.75 s.
        rig.render (silence (rate * 11 / 4));

        for (const auto milliseconds : { longestMs, shortestMs })
        {
            const auto output = rig.render (impulse (5 * rate, smallLevel));
            // The first sample is skipped because "FMN" passes the impulse itself there, louder
            // than its echo could be told from. Adding 1 restores the position: 2.125 ms is sample
            // 17.
            EXPECT_NEAR (1 + peakPosition (samplesOf (output, 0).subspan (1)), milliseconds * rate / 1000.0, 0.8)
                << variant;
        }
    }
}

TEST (Flanger, ANewVariantStartsWithAnEmptyLineAndTheDryPathKeepsItsBass)
{
    SlotRig rig (EffectKind::flanger, "FP");
    rig.prepare();
    rig.render (noise (24000, 0.5f));
    EXPECT_GT (peakLevel (samplesOf (rig.render (silence (1024)), 0)), 0.1f);

    // There is no prepare between the variants, so the switch itself has to empty the line that
    // was just shown to be sounding.
    rig.selectVariant ("FN");
    EXPECT_LT (peakLevel (samplesOf (rig.render (silence (4096)), 0)), 1.0e-6f);

    const auto bass = sine (4096, 40.0, 48000.0, 0.5f);
    rig.setSlider (6, 0.0f);
    rig.prepare();
    // Exact equality shows that the high pass at 225 Hz stays out of the dry path, since it would
    // weaken a tone of 40 Hz.
    EXPECT_EQ (largestDifference (samplesOf (rig.render (bass), 0), samplesOf (bass, 0)), 0.0f);
}

TEST (Flanger, TheFeedbackLimiterIsJuces)
{
    const juce::dsp::ProcessSpec spec { 48000.0, 8192, 2 };
    auto ours = noise (8192, 4.0f);
    // The fade from four times full scale to nothing takes the limiter from heavy limiting through
    // its release to signals it leaves linear.
    ours.applyGainRamp (0, 8192, 1.0f, 0.0f);
    auto theirs = ours;

    juce::dsp::Limiter<float> limiter;
    limiter.setThreshold (-0.03f);
    limiter.setRelease (50.0f);
    limiter.prepare (spec);
    processInPlace (limiter, theirs);

    CombKernel kernel;
    kernel.prepare (spec);
    processFrames (ours, [&] (size_t channel, float sample) { return kernel.limitSample (channel, sample); });

    EXPECT_LT (largestDifference (samplesOf (ours, 1), samplesOf (theirs, 1)), 1.0e-6f);
}

TEST (Flanger, TheShortestDelaysPlayNothingFromTheFarEndOfTheLine)
{
    for (const auto delay : { 0.0f, 1.0f, 1.4f, 2.0f, 2.4f })
    {
        CombKernel kernel;
        kernel.prepare ({ 8000.0, 512, 2 });
        std::vector<float> output;

        for (int i = 0; i < 16000; ++i)
        {
            // Reading comes before writing, so the impulse written in pass 0 can be heard in pass
            // 1 at the earliest. Delays of 0, 1 and 1.4 therefore peak at 1, and 2 and 2.4 at 2.
            output.push_back (kernel.read (0, delay));
            kernel.write (0, i == 0 ? 1.0f : 0.0f);
        }

        EXPECT_EQ (peakPosition (output), std::max (1, static_cast<int> (delay))) << delay;
        // Two seconds of exact zeros follow, in which an index wrapping round to old samples would
        // show up as a late echo.
        EXPECT_EQ (peakLevel (std::span (output).subspan (5)), 0.0f) << delay;
    }
}
} // namespace Korvanth::Testing
