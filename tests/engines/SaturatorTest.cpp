/*
 * Checks the saturator at three depths. The shaping curves are compared with worked values, one
 * sample at a time. SaturatorCore is then compared with a chain of JUCE's oversampler, filters and
 * limiter that runs in short sub-blocks. The last two tests drive the whole effect through a
 * SlotRig, where sliders and context flags are set between renders and the level or the delay of
 * the output is measured.
 */
#include "engines/Analysis.h"
#include "engines/Prototypes.h"
#include "engines/saturator/SaturatorCore.h"
#include "support/SlotRig.h"

#include <gtest/gtest.h>

namespace Korvanth::Testing
{
using namespace Analysis;

TEST (Saturator, EachShaperHasItsCurve)
{
    using enum Shaper;

    struct Point
    {
        Shaper shaper;
        float drive, input;
        double output;
    };

    // Full drive is a gain of 36 dB, 10^(36/20) = 63.0957, so 0.01 reaches the hard clip as
    // 0.630957; half drive is 18 dB and turns 0.1 into 0.794328.
    const Point points[] {
        { softClip, 0.0f, -0.8f, std::tanh (-0.8) },
        { softClip, 0.5f, 0.1f, std::tanh (0.794328) },
        { softClip, 1.0f, 1.0f, 2.401643 }, // the fast tanh is not clamped
        { mediumClip, 0.0f, 0.8f, std::tanh (0.8) },
        { mediumClip, 0.0f, -0.8f, -0.8 },
        { mediumClip, 0.0f, -3.0f, -1.0 },
        { hardClip, 1.0f, 0.01f, 0.630957 },
        { hardClip, 1.0f, -0.1f, -1.0 },
        { eighthRectifier, 0.0f, -2.0f, 0.5 },
        { halfRectifier, 0.0f, 0.4f, 0.2 },
        { halfRectifier, 0.0f, 1.5f, 1.5 },
        { threeQuarterRectifier, 0.0f, -0.5f, 0.35 },
        { fullRectifier, 0.0f, -0.5f, 0.5 },
        { sineFolder, 0.0f, 2.0f, std::sin (2.0) },
        { sineFolder, 1.0f, 0.01f, 0.354813 * std::sin (1.261915) },
        { cellFolder, 0.0f, 0.5f, 0.627972 },
        { cellFolder, 0.0f, -1.5f, 0.376632 },
        { cellFolder, 0.0f, 6.0f, 0.624860 },
    };

    for (const auto& [shaper, drive, input, output] : points)
    {
        auto block = constant (1, input);
        shapeBlock (block, shaper, drive);
        EXPECT_NEAR (block.getSample (1, 0), output, 1.0e-4) << static_cast<int> (shaper) << " at " << input;
    }
}

TEST (Saturator, TheCoreSoundsAsJucesClassesDoSubBlockBySubBlock)
{
    using Reference = juce::dsp::Oversampling<float>;

    // Here subBlockSize is the smallest divisor of blockSize that leaves at most 256 sub-blocks:
    // 512 / 2 = 256, 441 / 3 = 147, while the prime 509 stays whole.
    for (const auto& [shaper, fourTimes, blockSize, subBlockSize] : { std::tuple { Shaper::softClip, false, 512, 2 },
                                                                      { Shaper::sineFolder, true, 441, 3 },
                                                                      { Shaper::hardClip, true, 7, 1 },
                                                                      { Shaper::cellFolder, false, 509, 509 },
                                                                      { Shaper::fullRectifier, false, 1, 1 } })
    {
        const juce::dsp::ProcessSpec spec { 48000.0, static_cast<juce::uint32> (blockSize), 2 };
        // The integer division keeps whole blocks only, such as 3 x 512 = 1536 samples.
        const auto input = noise (blockSize * (2000 / blockSize), 0.3f);
        const auto curve = shaper;
        const auto isFourTimes = fourTimes;

        SaturatorCore core;
        core.prepare (spec);
        core.reset (0.2f);
        core.setDrive (0.7f);
        const auto ours =
            renderInBlocks (input, blockSize, [&] (StereoBlock block) { core.process (block, curve, isFourTimes); });

        // JUCE takes the factor as a power of two: 2 gives four times, 1 gives two times.
        Reference oversampler (2, fourTimes ? 2 : 1, Reference::filterHalfBandFIREquiripple);
        oversampler.initProcessing (spec.maximumBlockSize);
        juce::dsp::Limiter<float> limiter;
        limiter.setThreshold (-0.03f);
        limiter.setRelease (50.0f);
        limiter.prepare (spec);
        std::array<juce::dsp::IIR::Filter<float>, 2> emphases;

        // x + k highPass (x) is a first-order shelf.
        for (size_t i = 0; const auto& [hertz, k] : { std::pair { 10000.0f, 0.5f }, { 15000.0f, -0.25f } })
        {
            // With the bilinear high-pass (1 - 1/z) / (n + 1 + (n - 1)/z), adding k times it to 1
            // gives these terms, in the order b0, b1, a0, a1.
            const auto n = std::tan (std::numbers::pi_v<float> * hertz / 48000.0f);
            *emphases[i++].coefficients = std::array { n + 1.0f + k, n - 1.0f - k, n + 1.0f, n - 1.0f };
        }

        auto step = 0.0f;

        const auto runSubBlock = [&] (StereoBlock block)
        {
            // The drive glides from 0.2 to 0.7 in 256 steps, one per sub-block however long that
            // is. Counting comes first, so the first sub-block already has 0.2 + 0.5 / 256.
            step = std::min (step + 1.0f, 256.0f);
            // Only the right channel is filtered, because only that one is compared below.
            processInPlace (emphases[0], block.getSingleChannelBlock (1));
            shapeBlock (oversampler.processSamplesUp (block), curve, 0.2f + 0.5f * step / 256.0f);
            // The shaped samples are still in the oversampler's own buffer, from which this call
            // reads them.
            oversampler.processSamplesDown (block);
            processInPlace (emphases[1], block.getSingleChannelBlock (1));

            if (curve == Shaper::fullRectifier)
                processInPlace (limiter, block);
        };

        const auto theirs = renderInBlocks (input, subBlockSize, runSubBlock);
        EXPECT_LT (largestDifference (samplesOf (ours, 1), samplesOf (theirs, 1)), 5.0e-5f) << blockSize;
    }
}

// The tone of 0.01 is amplified by 18 dB to about 0.08, far below the hard clip, so the level
// shows plain gain. With slider 4 at zero the driven part is silent, and half a mix leaves the dry
// tone at the square root of 0.5, or -3.01 dB.
TEST (Saturator, TheDriveAmplifiesAndTheMixKeepsThePower)
{
    SlotRig rig (EffectKind::saturator, "Hard Clip");
    rig.setSlider (1, 0.5f);
    rig.setSlider (4, 0.5f);
    rig.prepare();

    const Prototypes p { 9000.0 };
    const auto tone = sine (9600, p.hertz, p.sampleRate, 0.01f);
    const auto emphasis = std::abs ((1.0 + 0.5 * p.high (10000.0)) * (1.0 - 0.25 * p.high (15000.0)));
    const auto levelOut = [&] { return toneLevel (samplesOf (rig.render (tone), 0), p.hertz, p.sampleRate); };

    EXPECT_NEAR (decibels (levelOut() / (0.01 * 0.5 * emphasis)), 18.0, 0.02);

    rig.setSlider (4, 0.0f);
    rig.setSlider (6, 0.5f);
    rig.prepare();
    EXPECT_NEAR (decibels (levelOut() / 0.01), -3.01, 0.02);
}

TEST (Saturator, TheOversamplingChangesOnlyOnceTheTransitionIsAcknowledged)
{
    SlotRig rig (EffectKind::saturator);
    rig.prepare();
    const auto latency = [&] { return peakPosition (samplesOf (rig.render (impulse (512, 0.001f)), 0)); };
    const auto atTwoTimes = latency();

    // The latency is the place of the impulse's peak. Without the acknowledgement the new button
    // state may raise the request but must leave the latency as it was.
    rig.context.transitionAcknowledge = false;
    rig.setButton (1, true);
    EXPECT_EQ (latency(), atTwoTimes);
    EXPECT_TRUE (rig.context.transitionRequest);

    rig.context.transitionAcknowledge = true;
    EXPECT_GT (latency(), atTwoTimes);
}
} // namespace Korvanth::Testing
