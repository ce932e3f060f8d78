/*
 * Runs the modes of the utility effect through a SlotRig and compares what comes out with sums
 * worked out by hand. Steady gains are read from constant input, the frequency shifter from the
 * levels of single tones. The Latch and Glitch tests mostly feed a signal that climbs by clockStep
 * per sample, so a level at the output tells which input sample is being heard. Time is counted in
 * beats of 24000 samples, and the tests move the host position themselves where a jump, a coarse
 * clock or a standstill matters.
 */
#include "engines/Analysis.h"
#include "engines/ClockSignal.h"
#include "support/SlotRig.h"

#include <gtest/gtest.h>

namespace Korvanth::Testing
{
namespace
{
constexpr double sampleRate = 48000.0;
// At 120 bpm and 48 kHz a beat lasts half a second.
constexpr int beat = 24000;

/** Fifty blocks to the beat, so that one starts on every beat. */
constexpr int blockLength = 480;

struct Utility : SlotRig
{
    Utility (const char* mode, float value, bool isButtonOn = false, float mix = 1.0f)
        : SlotRig (EffectKind::utility, mode)
    {
        setSlider (1, value);
        setSlider (2, mix);
        setButton (1, isButtonOn);
        prepare (Testing::sampleRate, blockLength);
    }
};

// Dividing by the step turns a level back into the index of the input sample. While a gate is
// partly open the result is that index times the gate's gain, which the fade checks make use of.
float indexHeard (const Audio& output, int position)
{
    return output.getSample (1, position) / clockStep;
}

TEST (Utility, SteadyModesHaveTheirGains)
{
    struct Case
    {
        const char* mode;
        float value;
        bool isMono;
        float mix;
        double left, right;
    };

    // The input is 0.4 on the left and 0.1 on the right.
    const auto g = std::pow (10.0, -0.15), plus12 = std::pow (10.0, 0.6);
    // In the loudest Volume row the left side reaches 0.4 x 3.98 = 1.59 and is compressed, while
    // the right side stays at 0.398, below the threshold, and keeps its full gain. The Pan rows
    // fit gains of 2 cos² and 2 sin² of value x 90 degrees: at 2/3 these are 0.5 and 1.5. The
    // Stereoizer at 0.25 mixes three quarters of the input with one quarter of what it gives at 0.
    const Case cases[] {
        { "Volume", 0.0f, false, 1.0f, 0.0, 0.0 },
        { "Volume", 0.25f, false, 1.0f, 0.2, 0.05 },
        { "Volume", 0.5f, false, 1.0f, 0.4, 0.1 },
        { "Volume", 1.0f, false, 1.0f, std::sqrt (0.4 * plus12 * g), 0.1 * plus12 }, // 2:1 above -3 dB
        { "Volume", 0.5f, true, 1.0f, 0.25 * g, 0.25 * g },
        { "Volume", 0.0f, true, 0.25f, 0.3, 0.075 },
        { "Pan", 0.0f, false, 1.0f, 0.8, 0.0 },
        { "Pan", 2.0f / 3.0f, false, 1.0f, 0.2, 0.15 },
        { "Stereoizer", 0.5f, false, 1.0f, 0.4, 0.1 },
        { "Stereoizer", 0.0f, false, 1.0f, 0.45 * g, 0.45 * g },
        { "Stereoizer", 0.25f, false, 1.0f, 0.3 + 0.1125 * g, 0.075 + 0.1125 * g },
        { "Glitch", 0.5f, true, 1.0f, 0.4, 0.1 },
    };

    for (const auto& [mode, value, isMono, mix, left, right] : cases)
    {
        auto input = constant (1000, 0.4f);
        input.applyGain (1, 0, 1000, 0.25f);
        const auto output = Utility (mode, value, isMono, mix).render (input);

        // The last sample is read so that delays and gain changes have had time to settle.
        EXPECT_NEAR (output.getSample (0, 999), left, 1.0e-5) << mode << " at " << value;
        EXPECT_NEAR (output.getSample (1, 999), right, 1.0e-5) << mode << " at " << value;
    }
}

TEST (Utility, StereoizerWidensWithTwoShortDelays)
{
    // 0.75 lies as far above the middle as 0.25 lies below it, and again a quarter is the effect's
    // share, here a delayed copy: 4.25 ms on the left and 8.25 ms on the right.
    const auto output = Utility ("Stereoizer", 0.75f).render (impulse (1000));

    for (const auto& [channel, delay] : { std::pair { 0, 204 }, { 1, 396 } })
    {
        EXPECT_NEAR (output.getSample (channel, 0), 0.75f, 1.0e-6f);
        EXPECT_NEAR (output.getSample (channel, delay), 0.25f, 1.0e-6f);
    }
}

TEST (FrequencyShifter, MovesAToneAndLeavesNoMirror)
{
    for (const auto rate : { 32000.0, 48000.0, 96000.0 })
    {
        for (const auto& [tone, shift] :
             { std::pair { 1000.0, 200.0 }, { 1000.0, -200.0 }, { 9000.0, 1000.0 }, { 300.0, -800.0 } })
        {
            // The middle of the slider is no shift and either end is 1000 Hz away, so -800 Hz is
            // 0.1.
            Utility shifter ("Frequency Shifter", static_cast<float> (0.5 + shift / 2000.0));
            shifter.prepare (rate, 333);
            const auto output = shifter.render (sine (2 * beat, tone, rate, 0.5f));

            for (int channel = 0; channel < 2; ++channel)
            {
                // The first half is left out while the filters settle. The frequencies are
                // multiples of 100 Hz, of which 24000 samples hold 75, 50 or 25 whole cycles at
                // the three rates, so one tone does not leak into the reading of another.
                const auto levelAt = [&] (double hertz)
                { return Analysis::toneLevel (samplesOf (output, channel).last (beat), hertz, rate); };

                // The filters' ripple takes up to 1 dB. What is pushed below 0 Hz is removed, not folded back.
                const auto isHeard = tone + shift > 0.0;
                EXPECT_NEAR (levelAt (tone + shift), isHeard ? 0.475 : 0.0, isHeard ? 0.03 : 0.001)
                    << tone << " by " << shift;
                EXPECT_LT (levelAt (tone - shift), 0.001) << tone << " by " << shift;
                EXPECT_LT (levelAt (tone), 0.001) << tone << " by " << shift;
            }
        }
    }
}

/** An eighth of a bar. */
constexpr auto loopControl = 0.5f;
constexpr int loop = beat / 2;

TEST (Latch, RepeatsFromTheNextBeatUntilTheBeatAfterItsRelease)
{
    // The second is a count-in.
    for (const auto start : { 3.5, -3.5 })
    {
        SCOPED_TRACE (start);
        Utility latch ("Latch", loopControl, true);
        latch.ppqPosition = start;

        // Both starts lie half a beat before a beat, so the loop begins after 12000 samples, and
        // five passes of 12000 fill the remaining 60000.
        constexpr int wait = beat / 2, length = 3 * beat;
        const auto held = latch.render (clockSignal (length));
        EXPECT_NEAR (indexHeard (held, wait - 1), wait - 1, 0.1f);

        for (int pass = 0; pass < 5; ++pass)
        {
            const auto passStart = wait + pass * loop;

            // The outer two offsets lie just inside the stretch where the gate is fully open.
            for (const auto offset : { 50, 5000, loop - 52 })
                EXPECT_NEAR (indexHeard (held, passStart + offset), wait + offset, 1.1f);

            // The gate takes 50 samples to open and to close, so ten samples into a pass the gain
            // is 0.2, and twenty before its end it is 0.4.
            EXPECT_NEAR (indexHeard (held, passStart + 10) / (wait + 10), 10.0f / 50.0f, 0.021f);
            EXPECT_NEAR (indexHeard (held, passStart + loop - 20) / (wait + loop - 20), 20.0f / 50.0f, 0.021f);
        }

        // The release falls half a beat before the next beat. The loop is still heard at 5000, and
        // the live input returns at 12000.
        latch.setButton (1, false);
        const auto released = latch.render (clockSignal (beat, length));
        EXPECT_NEAR (indexHeard (released, 5000), wait + 5000, 1.1f);
        EXPECT_NEAR (indexHeard (released, wait), length + wait, 0.1f);
    }
}

TEST (Latch, KeepsItsLoopWhenTheHostJumpsBackBeforeItsStart)
{
    Utility latch ("Latch", loopControl, true);
    latch.ppqPosition = 8.0;
    latch.render (clockSignal (beat));

    latch.ppqPosition = 4.125;
    const auto output = latch.render (silence (beat));

    // The loop's phase is still counted from beat 8: 4.125 lies 3.875 beats before it, which is
    // 0.125 beats, or 3000 samples, into a pass. As the new input is silent, the index can only
    // come from the recording.
    for (const auto position : { 100, 5000, 10000, 20000 })
        EXPECT_NEAR (indexHeard (output, position), (beat / 8 + position) % loop, 1.1f);
}

TEST (Latch, NeverPlaysWhatItHasNotYetRecordedInItsFirstPass)
{
    Utility latch ("Latch", 1.0f, true);
    // At full value a pass is 16 beats long, so after one beat the first pass is still being
    // recorded when the length changes.
    latch.render (constant (beat, 0.5f));

    // A new length is placed by the host's position, here one that is rounded up.
    latch.setSlider (1, 0.9f);
    latch.ppqPosition += 0.001;
    const auto output = latch.render (constant (2 * beat, 0.5f));

    // The input is constant, so a read from a place that has not been written shows up as a dip
    // below 0.5.
    EXPECT_NEAR (std::ranges::min (samplesOf (output, 0)), 0.5f, 1.0e-6f);
}

TEST (Latch, RepeatsAToneCleanlyAndStaysOnTheBeat)
{
    const struct
    {
        double start, bpm;
        float control;
        double loopBeats;
        int blockSize;
        double ticksPerBeat = 1.0e12;
    } cases[] {
        { 0.0, 120.0, loopControl, 0.5, 512 },
        { 3600.0, 120.0, loopControl, 0.5, 512 },      // half an hour in
        { 3600.0, 120.0, loopControl, 0.5, 3 },        // as floats, these positions stand still
        { 16.0, 120.0, loopControl, 0.5, 512, 960.0 }, // a host that counts in ticks
        { 16.0, 127.0, 0.0f, 1.0 / 32, 333 },          // 708.66 samples
        { 16.0, 100.0, 1.0f, 16.0, 512 },              // longer than the buffer
    };

    constexpr int length = 12 * 48000;
    // Past eight seconds the recording wraps. The last case has a pass of 460800 samples against
    // 384000 in the buffer, and the twelve seconds of input reach beyond both.
    constexpr auto capacity = 8.0 * sampleRate;
    const auto input = sine (length, 1000.0, sampleRate, 0.5f);

    for (const auto& test : cases)
    {
        const auto samplesPerBeat = 60.0 * sampleRate / test.bpm, pass = test.loopBeats * samplesPerBeat;

        Utility latch ("Latch", test.control, true);
        latch.bpm = static_cast<float> (test.bpm);
        latch.prepare (sampleRate, test.blockSize);

        auto played = 0.0;
        const auto play = [&] (StereoBlock block)
        {
            // The position is worked out afresh from the samples played and rounded down to the
            // host's tick, so its rounding does not add up from block to block. With 960 ticks to
            // the beat it moves in steps of 25 samples.
            latch.ppqPosition =
                test.start + std::floor (played / samplesPerBeat * test.ticksPerBeat) / test.ticksPerBeat;
            latch.processBlock (block);
            played += static_cast<double> (block.getNumSamples());
        };

        const auto output = renderInBlocks (input, test.blockSize, play);
        auto largestError = 0.0;

        for (int i = 0; i < length; ++i)
        {
            // Passes start at rounded positions. With 708.66 samples per pass, sample 708 gives
            // 708.5 / 708.66 and still belongs to the first pass, while 709 is place 0 of the
            // second.
            const auto passes = std::floor ((i + 0.5) / pass);
            const auto place = std::fmod (i - std::round (passes * pass), capacity);
            // The gate closes around the buffer's wrap just as it does at the ends of a pass; the
            // nearest of these edges sets the gain.
            const auto gain = std::min ({ place, (passes + 1.0) * pass - i, capacity - place, 50.0 }) / 50.0;
            const auto expected = gain * input.getSample (0, static_cast<int> (place));
            largestError = std::max (largestError, std::abs (output.getSample (0, i) - expected));
        }

        EXPECT_LT (largestError, 1.0e-4) << "from beat " << test.start << " at " << test.bpm << " in "
                                         << test.blockSize;
    }
}

TEST (Latch, RestsWhileThePositionStandsStill)
{
    Utility latch ("Latch", 0.0f, true);
    latch.render (silence (blockLength)); // a first position alone does not tell
    const auto input = noise (beat, 0.5f);
    const auto output = renderInBlocks (input, blockLength,
                                        [&] (StereoBlock block)
                                        {
                                            latch.ppqPosition = 0.0;
                                            latch.processBlock (block);
                                        });

    // The comparison is exact: at rest the input has to pass without any gate or fade.
    EXPECT_EQ (Analysis::largestDifference (samplesOf (output, 0), samplesOf (input, 0)), 0.0f);
}

TEST (Glitch, DelayFollowsItsSourceAndFadesInAfterAJump)
{
    Utility glitch ("Glitch", 0.5f);
    glitch.bpm = 77.0f; // which it ignores
    glitch.bindFirstButton (3);
    glitch.context.curveCycle[3] = 0.25f; // a span of half a second

    auto time = 0;
    // Each call takes up the clock where the last one ended, so the expected indices count from 0,
    // 1, 2 and 3 beats.
    const auto playWith = [&] (float value)
    {
        glitch.context.curveOutput[3] = value;
        return glitch.render (clockSignal (beat, std::exchange (time, time + beat)));
    };

    // A source at 0.25 of a span of 24000 samples is a delay of 6000.
    EXPECT_NEAR (indexHeard (playWith (0.25f), 10000), 10000 - 6000, 0.1f);

    // A small step glides for 20 ms, with the gate open.
    const auto glide = playWith (0.3125f);
    // Halfway through the 960 samples of the glide the delay is halfway from 6000 to 7500.
    EXPECT_NEAR (indexHeard (glide, 479), beat + 479 - 6750, 1.5f);
    EXPECT_NEAR (indexHeard (glide, 1000), beat + 1000 - 7500, 0.1f);

    const auto jump = playWith (0.75f);
    // A large step moves the delay at once and reopens the gate over 480 samples, so at 239 it
    // stands at 240 / 480.
    EXPECT_NEAR (indexHeard (jump, 239) / (2 * beat + 239 - 18000), 0.5f, 0.001f);
    EXPECT_NEAR (indexHeard (jump, 480), 2 * beat + 480 - 18000, 0.1f);

    // A source at zero still leaves a delay of one sample.
    EXPECT_NEAR (indexHeard (playWith (0.0f), 1000), 3 * beat + 1000 - 1, 0.1f);
}

TEST (Glitch, AMacroDelaysByOneSample)
{
    Utility glitch ("Glitch", 0.5f);
    // The source number just after the last LFO is the first macro. Its value of 1 does not
    // lengthen the delay.
    glitch.bindFirstButton (InletDefinitions::lfoCount);
    glitch.context.macroValue[0] = 1.0f;

    EXPECT_NEAR (indexHeard (glitch.render (clockSignal (beat)), 1000), 999, 0.1f);
}
} // namespace
} // namespace Korvanth::Testing
