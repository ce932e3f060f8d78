/*
 * Holds the filter effect against analogue prototypes, and its second-order building blocks
 * against JUCE's IIR filter. The main test plays an impulse through each of 45 types and compares
 * the spectrum with the magnitudes that expectedResponses builds from Prototypes. The two response
 * tests share one order: set the sliders, pick a variant, prepare, play silence until the controls
 * have settled, then play the impulse. The rest follow a moving cutoff through its steps, throw
 * the cutoff from end to end, and drive a SectionChain without the effect around it.
 */
#include "engines/Analysis.h"
#include "engines/Prototypes.h"
#include "engines/filter/FilterKernels.h"
#include "support/SlotRig.h"

#include <gtest/gtest.h>

namespace Korvanth::Testing
{
namespace
{
using namespace Analysis;

constexpr auto pi = std::numbers::pi;

/** What each of the 45 types should do at one frequency, for a cutoff c, a resonance r and an amount a. */
std::array<Complex, 45> expectedResponses (Prototypes p, double c, double r, double a)
{
    // easedValue runs from its start at control 0 to its end at control 1. For r = 0.901 the
    // distance from the middle is 0.802, the share of the range is (1 + 0.643) / 2 = 0.822, and w
    // comes to about 2.18.
    const auto w = easedValue (std::sqrt (0.5), 2.5, r), svfQ = easedValue (std::sqrt (0.5), 1.8, r);
    // The two gains move against each other: g climbs from 0.125 to 4 with the amount, while shelf
    // drops from 2 to 0.5. The tested amounts 0.2 and 0.7 give g = 0.28 and 2.02, so both a cut
    // and a boost are measured.
    const auto g = 0.125 + 3.875 * a * a, shelf = 0.5 + 1.5 * (1.0 - a) * (1.0 - a);
    // At r = 1 halfBand is 0.75 c, so the lower edge c - halfBand stays above zero, where the
    // warped corner would otherwise divide by zero or change sign.
    const auto q = 0.75 * w, q1 = q * pi / 8.0, q3 = 3.0 * q1, halfBand = c / 4.0 * std::pow (3.0, r);
    // Some factors turn negative near a = 1, as 0.45 - 0.5 does. The clamp puts such a corner at
    // 20 Hz, and its upper end keeps corners below the Nyquist frequency of 24 kHz, beyond which
    // the tangent in Prototypes turns negative.
    const auto at = [c] (double factor) { return std::clamp (c * factor, 20.0, 21000.0); };

    const auto low = [&] (double x) { return p.low (c, x); };
    const auto band = [&] (double x) { return p.band (c, x); };
    const auto high = [&] (double x) { return p.high (c, x); };
    // Steeper types are cascades of second-order stages on one corner, with Qs in the ratio 1:3
    // for two stages and 1:3:5:7 for four.
    const auto two = [&] (auto stage) { return stage (w * pi / 8.0) * stage (w * 3.0 * pi / 8.0); };
    const auto four = [&] (auto stage)
    { return stage (q * pi / 16) * stage (q * 3 * pi / 16) * stage (q * 5 * pi / 16) * stage (q * 7 * pi / 16); };
    const auto ladder = [&] (int taps) { return p.ladder (c, easedValue (0.0, 0.7, r), easedValue (1, 5, a), taps); };
    // This is the magnitude of an eighth-order Butterworth filter without its phase, which
    // suffices because the test compares absolute values. Passing 1 / s mirrors it into a high
    // pass.
    const auto butterworth = [] (Complex s) { return 1.0 / std::sqrt (1.0 + std::pow (std::abs (s), 16.0)); };

    // Both edges move outwards as a grows, so the amount widens the pass band around c.
    const auto edges = [&] (double spread, double x)
    { return p.low (at (1.75 + spread * a), x) * p.high (at (0.45 - spread * a), x); };
    const auto lbh = [&] (double x) { return edges (0.5, 0.25 * x + 0.65) * band (0.25 * x + 0.65); };
    const auto lph = [&] (double x, double gain) { return edges (0.25, x) * p.peak (c, x, gain); };
    const auto lnh = [&] (double x) { return edges (0.25, 0.35 * x + 0.8) * p.notch (c, 0.35 * x + 0.8); };
    const auto bpn = [&] (double x, double gain) { return band (x) * p.peak (c, x, gain) * p.notch (c, x); };

    // clang-format off
    return { p.low (c), low (w), two (low), four (low), band (w), two (band), four (band),
             p.high (c), high (w), two (high), four (high),
             low (svfQ), svfQ * band (svfQ), high (svfQ), ladder (0), ladder (2), ladder (4),

             p.lowShelf (c, w, shelf), shelf / p.lowShelf (c, w, shelf), p.peak (c, w, g), p.notch (c, w),
             butterworth (p.s (c)), butterworth (1.0 / p.s (c)),
             butterworth (p.s (c + halfBand)) * butterworth (1.0 / p.s (c - halfBand)),

             p.low (at (1.35 + 0.55 * r)) * p.high (at (0.65 - 0.6 * r)),
             p.low (at (1.35 + 0.55 * a), q) * p.high (at (0.65 - 0.55 * a), q),
             low (q) * band (q), low (q) * p.peak (c, 0.75 * q, g), low (q) * p.notch (c, q),
             high (q) * band (q), p.peak (c, q, g) * high (0.75 * q), high (q) * p.notch (c, q),
             band (q) * p.peak (c, q, 0.5 * g + 0.25), band (q) * p.notch (at (0.95 - 0.5 * a), q),
             p.peak (c, q1 + 2.0, g) * p.peak (at (0.95 - 0.5 * a), q3 + 2.0, g),
             p.peak (c, q, g) * p.notch (at (0.95 - 0.5 * a), q),
             p.notch (c, q1) * p.notch (at (0.45 - 0.5 * a), q3),
             lbh (q), lbh (q1) * lbh (q3),
             lph (0.25 * q + 0.65, 0.5 * g + 0.25),
             lph (0.1 * q1 + 0.85, 0.2 * g + 0.5) * lph (0.1 * q3 + 0.85, 0.2 * g + 0.5),
             lnh (q), lnh (q1) * lnh (q3),
             bpn (g + 0.001, 0.75 * q + 0.75), std::pow (bpn (g + 0.01, 0.75 * q + 1.75), 2) };
    // clang-format on
}
} // namespace

TEST (Filter, EveryTypeHasTheResponseOfItsPrototype)
{
    SlotRig rig (EffectKind::filter);

    // Each row holds the cutoff, the resonance and the amount. The cutoffs stand for about 1.3 and
    // 3.7 kHz, so even the highest ratio of 4 stays below 15 kHz.
    for (const auto& [cutoff, resonance, amount] : { std::array { 0.6f, 0.9f, 0.2f }, { 0.75f, 0.2f, 0.7f } })
    {
        rig.setSlider (1, cutoff);
        rig.setSlider (2, resonance);
        rig.setSlider (5, amount);

        // One index picks both the variant and the expected response, so the array in
        // expectedResponses must keep the order of FilterType.
        for (size_t type = 0; type < 45; ++type)
        {
            // Only a small signal finds a ladder linear.
            const auto level = isLadder (static_cast<FilterType> (type)) ? 0.008f : 1.0f;

            rig.selectVariant (static_cast<int> (type));
            rig.prepare();
            rig.render (silence (24000));
            const auto response = rig.render (impulse (8192, level));
            EXPECT_EQ (largestDifference (samplesOf (response, 0), samplesOf (response, 1)), 0.0f);

            for (const auto ratio : { 0.15, 0.4, 0.7, 0.95, 1.3, 2.0, 4.0 })
            {
                const auto c = hertzOf (cutoff), hertz = ratio * c;
                // The prototypes get the resonance 0.001 above the slider's value.
                const auto expected = std::abs (expectedResponses ({ hertz }, c, resonance + 0.001, amount)[type]);

                // The fixed part of the tolerance carries the test where the response nearly
                // vanishes, as close to a notch or deep in a stop band, and a purely relative
                // limit would shrink to nothing.
                EXPECT_NEAR (std::abs (spectrumAt (samplesOf (response, 0), hertz, 48000.0)) / level, expected,
                             0.002 * expected + 2.0e-4)
                    << "type " << type << " at " << hertz << " Hz";
            }
        }
    }
}

TEST (Filter, ACutoffAboveTheSampleRatesReachStopsJustBelowNyquist)
{
    SlotRig rig (EffectKind::filter);
    rig.setSlider (1, 1.0f);
    // With the 0.001 that the prototypes add, this is the middle of the eased range. A
    // second-order section has a gain of Q at its corner, hence (0.7071 + 2.5) / 2 = 1.6036 for
    // "HP 12" and (0.7071 + 1.8) / 2 = 1.2536 for the SVF.
    rig.setSlider (2, 0.499f);

    for (const auto& [variant, gainAtCutoff] :
         { std::pair { "LP 6", 0.7071 }, { "HP 12", 1.6036 }, { "SVF LP 12", 1.2536 }, { "BW LP 48", 0.7071 } })
    {
        rig.selectVariant (variant);
        rig.prepare (8000.0);
        rig.render (silence (1024));
        // Slider 1 asks for 21 kHz, but the gain is measured at 3920 Hz, which is 0.98 of the
        // Nyquist frequency at this rate.
        const auto response = rig.render (impulse (8192));
        EXPECT_NEAR (std::abs (spectrumAt (samplesOf (response, 0), 3920.0, 8000.0)), gainAtCutoff, 0.005) << variant;
    }
}

TEST (Filter, ANewCutoffIsApproachedInSubBlocks)
{
    SlotRig rig (EffectKind::filter, "LP 6");
    rig.setSlider (1, 0.5f);
    rig.prepare (8000.0, 480); // at this rate the slider adds no smoothing of its own
    rig.render (silence (960));
    rig.setSlider (1, 0.7f);

    auto clicks = silence (480);

    for (int start = 0; start < 480; start += 96)
        clicks.setSample (0, start, 1.0f);

    // A one-pole low pass answers a click at once with warped / (1 + warped), so each click reads
    // the cutoff in force at that moment. The 96 samples between clicks let the previous answer
    // die away.
    const auto output = rig.render (clicks);

    // Two of the five steps are taken before the first sub-block.
    for (int start = 0; const auto control : { 0.62, 0.66, 0.7, 0.7, 0.7 })
    {
        // The way from 0.5 to 0.7 takes five steps of 0.04, and the first click meets the third:
        // 0.62 stands for about 1493 Hz, warped is 0.664 and the output 0.399.
        const auto warped = std::tan (pi * hertzOf (control) / 8000.0);
        EXPECT_NEAR (output.getSample (0, std::exchange (start, start + 96)), warped / (1.0 + warped), 1.0e-4);
    }
}

TEST (Filter, ThrownBetweenItsEndsItStaysFiniteAndFallsSilentWithItsInput)
{
    SlotRig rig (EffectKind::filter);
    rig.setSlider (2, 1.0f);

    for (const auto blockSize : { 4, 5, 6 })
    {
        rig.prepare (48000.0, blockSize);
        auto isHigh = false;

        // The cutoff jumps between 20 Hz and 21 kHz before each block, during the silence too, so
        // the decay is tested under the same strain as the noise.
        const auto play = [&] (StereoBlock block)
        {
            isHigh = ! isHigh;
            rig.setSlider (1, isHigh ? 1.0f : 0.0f);
            rig.processBlock (block);
        };

        for (const auto* variant : { "LP 12", "HP 24", "Peak", "BW LP 48", "L/P/H 24" })
        {
            rig.selectVariant (variant);
            const auto thrown = renderInBlocks (noise (24000, 0.5f), blockSize, play);
            const auto after = renderInBlocks (silence (48000), blockSize, play);

            // A single NaN or infinity anywhere in the signal makes the whole level non-finite, so
            // one check covers all samples.
            EXPECT_TRUE (std::isfinite (rmsLevel (samplesOf (thrown, 0)))) << variant << " in " << blockSize;
            EXPECT_LT (rmsLevel (samplesOf (after, 0).last (4800)), 1.0e-6) << variant << " in " << blockSize;
        }
    }
}

TEST (Filter, SectionsFollowJucesFilterThroughChangesOfOrderAndKnowTheirMagnitude)
{
    using Coefficients = juce::dsp::IIR::Coefficients<float>;
    constexpr auto rate = 48000.0;

    const std::pair<SectionDesign, Coefficients::Ptr> steps[] {
        { { SectionShape::lowPass, 300.0f, 2.0f }, Coefficients::makeLowPass (rate, 300.0f, 2.0f) },
        { { SectionShape::peak, 90.0f, 1.0f, 3.0f }, Coefficients::makePeakFilter (rate, 90.0f, 1.0f, 3.0f) },
        { { SectionShape::firstOrderHighPass, 50.0f }, Coefficients::makeFirstOrderHighPass (rate, 50.0f) },
        { { SectionShape::notch, 4000.0f, 0.5f }, Coefficients::makeNotch (rate, 4000.0f, 0.5f) },
    };

    // Chain and reference both live through all four steps, so the state left by one design is
    // carried into the next. JUCE's filter clears its state when the order changes, as it does
    // going into and out of the first-order high pass, and the chain has to match that as well.
    SectionChain chain;
    chain.prepare (rate);
    juce::dsp::IIR::Filter<float> reference;

    for (const auto& [design, coefficients] : steps)
    {
        auto ours = noise (200, 0.5f), theirs = ours;
        chain.design ({ design });
        chain.process (ours);
        reference.coefficients = coefficients;
        // The reference is a mono filter with one state, so it gets channel 1 alone, the channel
        // compared below.
        processInPlace (reference, StereoBlock (theirs).getSingleChannelBlock (1));

        EXPECT_LT (largestDifference (samplesOf (ours, 1), samplesOf (theirs, 1)), 1.0e-6f);

        for (const auto hertz : { 20.0, 333.0, 20000.0 })
            EXPECT_NEAR (chain.magnitudeAt (hertz), coefficients->getMagnitudeForFrequency (hertz, rate), 1.0e-6);
    }
}
} // namespace Korvanth::Testing
