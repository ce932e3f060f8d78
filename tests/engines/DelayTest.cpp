/*
 * Checks the delay engine by sending in signals whose echoes can be calculated. Impulses show
 * where echoes land and how loud they are, constants show modulation of the level, tones show
 * damping and sample holding, and a slow ramp shows the delay time at every moment. Most tests
 * render a patch through a slot rig that is prepared with the patch's controls already set. The
 * flutter tests drive the core and its gate directly, with fixed seeds, so that only the length of
 * the audio or the steps counts as time.
 */
#include "engines/Analysis.h"
#include "engines/ClockSignal.h"
#include "support/SlotRig.h"

#include <gtest/gtest.h>

namespace Korvanth::Testing
{
namespace
{
constexpr double sampleRate = 44100.0;
constexpr auto pi = std::numbers::pi;

/** Quiet enough to pass the saturation unchanged. */
constexpr auto level = 0.01f;

/** One beat in the tempo-locked timings, 1.25 s in free timing. */
constexpr auto middleTime = 0.5f;
// In samples at 44.1 kHz and the patch's default of 120 beats a minute: 44100 x 60 / 120.
constexpr int beat = 22050;

// The tests fill this by position as well as by name, so the order of the members matters: {
// "Slapback", 0.5f, 1.0f } sets the time and then the feedback.
struct Patch
{
    const char* variant;
    float time = middleTime, feedback = 0.0f, damping = 0.0f, amount = 0.0f;
    bool pingPong = false, wide = false;
    float bpm = 120.0f;
};

// Preparing comes last, after the controls and the tempo, so that the delay starts at the patch's
// time and does not have to ramp to it.
struct PreparedDelay : SlotRig
{
    explicit PreparedDelay (const Patch& patch, int blockLength = 512) : SlotRig (EffectKind::delay, patch.variant)
    {
        setSlider (1, patch.time);
        setSlider (2, patch.feedback);
        setSlider (4, patch.damping);
        setSlider (5, patch.amount);
        setButton (1, patch.pingPong);
        setButton (2, patch.wide);
        bpm = patch.bpm;
        prepare (Testing::sampleRate, blockLength);
    }
};

/** The sum of the samples round a place, relative to the impulse: an echo's gain, whatever the damping has spread. */
double echoGain (const Audio& audio, int position)
{
    // The window runs from 100 samples before the place to 299 after it. The place must be at
    // least 100, and another echo inside the window would be added to this one.
    const auto samples = samplesOf (audio, 0).subspan (static_cast<size_t> (position - 100), 400);
    // A low-pass that leaves 0 Hz alone keeps the sum of an impulse while spreading it. The sum
    // has a sign, so an inverted echo gives a negative gain. Starting from 0.0 makes the sum a
    // double.
    return std::accumulate (samples.begin(), samples.end(), 0.0) / level;
}

TEST (Delay, EchoLandsWhereTheTimeSays)
{
    struct Case
    {
        Patch patch;
        int left, right;
    };

    // The triple is two thirds of a beat and the dotted time one and a half. At 90 beats a minute
    // a beat is 29400 samples, and its sixteenth, 1837.5, loses the half. In the Doubler and the
    // Slapback the feedback control sets the right channel's time, so the two sides differ.
    const Case cases[] {
        { { "Trad. Delay Fixed" }, beat, beat },
        { { "Multi-Tap Triple" }, 14700, 14700 },
        { { "Lo-Fi Dotted" }, 33075, 33075 },
        { { .variant = "Duck Fixed", .time = 0.0f, .bpm = 90.0f }, 1837, 1837 }, // a sixteenth of a beat
        { { "Trad. Delay Fixed", 1.0f }, 176400, 176400 },                       // the line's 4 s
        { { "Diffuse Free" }, 55129, 55129 },                                    // 1.25 s + 0.1 ms
        { { .variant = "Trad. Delay Fixed", .wide = true }, beat, beat + 110 },
        { { "Doubler", 1.0f, 0.0f }, 1323, 44 },    // 30 ms, 1 ms
        { { "Doubler", 0.0f, 1.0f }, 44, 999 },     // 1 ms, 1 + 24 x 0.95^2 ms
        { { "Slapback", 0.5f, 1.0f }, 3583, 8223 }, // 45 + 145 / 4 ms, 15 + 190 x 0.95^2 ms
        { { "Tremolo" }, 4575, 4685 },              // 70 + 135 / 4 ms, 70 + 145 / 4 ms
    };

    for (const auto& [patch, left, right] : cases)
    {
        // The render is long enough for the later of the two echoes. The peak is the first of the
        // loudest samples, so the echo has to be louder than anything before it.
        const auto output = PreparedDelay (patch).render (impulse (right + left + 10, level));
        EXPECT_NEAR (Analysis::peakPosition (samplesOf (output, 0)), left, 1) << patch.variant;
        EXPECT_NEAR (Analysis::peakPosition (samplesOf (output, 1)), right, 1) << patch.variant;
    }

    // The ramp to a new time begins anew in every block, so often that it stalls a few samples short.
    PreparedDelay delay ({ "Trad. Delay Fixed" });
    // One block at the old time comes first, so that the new variant's time is reached by a ramp
    // and not at the start.
    delay.render (silence (512));
    delay.selectVariant ("Trad. Delay Dotted");
    delay.render (silence (4 * beat));
    const auto output = delay.render (impulse (2 * beat, level));
    EXPECT_NEAR (Analysis::peakPosition (samplesOf (output, 0)), 33075, 15);
}

TEST (Delay, EchoesHaveTheirTypesGains)
{
    const auto trad = PreparedDelay ({ "Trad. Delay Fixed", middleTime, 1.0f }).render (impulse (4 * beat, level));
    EXPECT_NEAR (echoGain (trad, beat), 1.0, 0.001);
    // Each trip round the loop multiplies by -0.95, so the second echo is inverted and the third
    // is upright again at 0.9025.
    EXPECT_NEAR (echoGain (trad, 2 * beat), -0.95, 0.001);
    EXPECT_NEAR (echoGain (trad, 3 * beat), 0.95 * 0.95, 0.001);

    const auto slapback = PreparedDelay ({ "Slapback", 0.5f, 1.0f }).render (impulse (beat, level));
    // Full feedback brings no second echo here, as the control sets the right channel's time
    // instead.
    EXPECT_NEAR (echoGain (slapback, 2 * 3583), 0.0, 0.001);

    // A tap is heard once it has passed the main line as well. A quarter of a beat keeps it within the tap lines.
    constexpr int time = beat / 4;
    const auto taps = PreparedDelay ({ "Multi-Tap Fixed", 0.25f, 1.0f, 0.0f, 0.8f }).render (impulse (2 * beat, level));
    EXPECT_NEAR (echoGain (taps, 2 * time), -0.95 * 0.95, 0.001);

    // Neighbouring taps are at least 0.06 of the time apart, about 330 samples, so the window of
    // echoGain, which ends 299 after its place, holds one tap at a time. Each has a gain of 0.361,
    // with alternating signs.
    for (const auto& [factor, sign] : { std::pair { 2.11, -1 }, { 2.17, 1 }, { 2.27, -1 }, { 2.37, 1 } })
        EXPECT_NEAR (echoGain (taps, static_cast<int> (factor * time)), sign * 0.5 * 0.8 * 0.95 * 0.95, 0.001);

    // The diffuser's dry gain is twice its dry level, and its first reflection comes 25 ms later.
    const auto diffuse =
        PreparedDelay ({ .variant = "Diffuse Fixed", .amount = 0.5f }).render (impulse (2 * beat, level));
    EXPECT_NEAR (echoGain (diffuse, beat), 2.0 * 0.55, 0.001);
    // The search starts 1000 samples after the echo, past the dry part and before the reflection
    // at about 1102. It only asks that something is heard there.
    EXPECT_GT (Analysis::peakLevel (samplesOf (diffuse, 0).subspan (beat + 1000)), 0.001f * level);
}

TEST (Delay, EchoesAreDampedCompressedAndSaturated)
{
    const auto cutoff = 20.0 * std::sqrt (1050.0);
    const auto damped = PreparedDelay ({ .variant = "Trad. Delay Fixed", .damping = 0.5f })
                            .render (sine (2 * beat, cutoff, sampleRate, level));
    // The echo needs one beat to arrive, so the first beat is left out. At its cutoff of about 648
    // Hz the damping takes 3 dB, a gain of 0.7071.
    EXPECT_NEAR (Analysis::toneLevel (samplesOf (damped, 0).subspan (beat), cutoff, sampleRate) / level,
                 std::sqrt (0.5), 0.001);

    const auto loud = PreparedDelay ({ "Trad. Delay Fixed" }).render (constant (2 * beat, 2.0f));
    // The 2.0 is first compressed by a ratio of 1.5 to 1.587 and then saturated by tanh to about
    // 0.920. The last sample is read so that the level has had time to settle.
    EXPECT_NEAR (loud.getSample (0, 2 * beat - 1), std::tanh (std::pow (2.0, 1.0 / 1.5)), 1.0e-4);
}

TEST (Delay, LoFiHoldsItsSamples)
{
    // 4.41 samples are counted from 0 to 5, so a value stands for six: a tone is mirrored at a sixth of the rate.
    const auto output = PreparedDelay ({ .variant = "Lo-Fi Fixed", .amount = 1.0f })
                            .render (sine (2 * beat, 1000.0, sampleRate, level));
    // A sixth of the rate is 7350 Hz, so the 1000 Hz tone has its mirror image at 6350 Hz.
    const auto image = sampleRate / 6.0 - 1000.0;
    // The gain of holding a value for six samples, which at the image's frequency is about 0.158.
    const auto holdGain =
        std::abs (std::sin (6.0 * pi * image / sampleRate) / (6.0 * std::sin (pi * image / sampleRate)));

    EXPECT_NEAR (Analysis::toneLevel (samplesOf (output, 0).subspan (beat), image, sampleRate) / level, holdGain,
                 0.002);
}

TEST (Delay, DuckAndTremoloModulateTheLevel)
{
    struct Case
    {
        Patch patch;
        int channel;
        double hertz, mean, depth;
    };

    // The mean plus and minus the depth gives the range of the level: the ducks go from 0.4 to 1,
    // the first tremolo from 0 to 1. The last goes from -0.25 to 0.5, so it inverts the signal for
    // part of each swing. The first duck's rate works out at 8 Hz.
    const Case cases[] {
        { { "Duck Fixed", 0.25f, 0.0f, 0.0f, 0.3f, false, false, 60.0f }, 0, 120.0 / (60.0 * 0.25), 0.7, 0.3 },
        { { "Duck Free", 0.1f, 0.0f, 0.0f, 0.3f }, 0, 1.0 / 0.1001, 0.7, 0.3 },
        { { "Tremolo", 0.5f, 0.0f, 1.0f, 1.0f }, 0, 17.13, 0.5, 0.5 },
        { { "Tremolo", 0.5f, 0.0f, 0.0f, 0.0f }, 1, 9.04, 0.125, 0.375 },
    };

    for (const auto& [patch, channel, hertz, mean, depth] : cases)
    {
        const auto output = PreparedDelay (patch).render (constant (8 * beat, level));
        const auto steady = samplesOf (output, channel).subspan (2 * beat);

        // At 0 Hz toneLevel reads twice the constant, since it doubles the sum as it must for a
        // tone. Hence the division by two.
        EXPECT_NEAR (Analysis::toneLevel (steady, 0.0, sampleRate) / 2.0 / level, mean, 0.002) << patch.variant;
        EXPECT_NEAR (Analysis::toneLevel (steady, hertz, sampleRate) / level, depth, 0.002) << patch.variant;
    }
}

// Turns the echo of a clock signal into the delay in samples at each moment, starting two beats
// in, so element 0 belongs to sample 44100. The atanh undoes the saturation. That needs a ramp
// below 1, which holds for fewer than 1048576 samples.
std::vector<float> delaysOfClockSignal (const Audio& output, int channel)
{
    std::vector<float> delays;

    for (int i = 2 * beat; i < output.getNumSamples(); ++i)
    {
        const auto sent = std::atanh (static_cast<double> (output.getSample (channel, i)));
        delays.push_back (static_cast<float> (i - sent / clockStep));
    }

    return delays;
}

TEST (Delay, WarbleAndVibratoSwingTheTime)
{
    struct Case
    {
        Patch patch;
        int channel;
        double hertz, depthMs, meanMs;
    };

    const Case cases[] {
        { { "Slapback Warble", 0.0f }, 0, 2.17, 0.35, 45.0 },
        { { "Slapback Warble", 0.0f }, 1, 1.17, 1.35, 15.0 },
        { { "Vibrato", 1.0f, 0.0f, 1.0f }, 0, 9.13, 1.25, 60.0 },
        { { .variant = "Vibrato", .time = 0.0f, .wide = true }, 1, 3.03, 1.25, 35.0 },
    };

    // The delay is itself treated as a signal: its tone is the swing and its constant part the
    // mean time. A depth of 0.35 ms is 15.4 samples, and a mean of 45 ms is 1984.5.
    for (const auto& [patch, channel, hertz, depthMs, meanMs] : cases)
    {
        const auto delays = delaysOfClockSignal (PreparedDelay (patch).render (clockSignal (14 * beat)), channel);
        EXPECT_NEAR (Analysis::toneLevel (delays, hertz, sampleRate), depthMs * 44.1, 0.5) << patch.variant;
        EXPECT_NEAR (Analysis::toneLevel (delays, 0.0, sampleRate) / 2.0, meanMs * 44.1, 2.0) << patch.variant;
    }
}

TEST (Delay, FeedbackDropsWhileTheTimeMovesAndThenReturns)
{
    PreparedDelay delay ({ "Trad. Delay Fixed", middleTime, 1.0f }, 441);
    // Plays three beats of silence before the impulse, so that old echoes fade and, with the
    // control at rest, the time settles and the feedback returns.
    const auto secondEcho = [&] (bool isMoving)
    {
        auto step = 0;
        const auto play = [&] (StereoBlock block)
        {
            // While moving, the control takes a small step in each block of 10 ms and falls back
            // after 50 of them, so it never rests yet stays within 0.005 of the middle.
            delay.setSlider (1, middleTime + (isMoving ? 0.0001f * static_cast<float> (++step % 50) : 0.0f));
            delay.processBlock (block);
        };

        renderInBlocks (silence (3 * beat), 441, play);
        return echoGain (renderInBlocks (impulse (3 * beat, level), 441, play), 2 * beat);
    };

    EXPECT_NEAR (secondEcho (true), 0.0, 0.001);
    EXPECT_NEAR (secondEcho (false), -0.95, 0.001);

    // Prepared just as the time has moved, it must not be left holding its feedback.
    delay.setSlider (1, 0.51f);
    delay.render (silence (441));
    delay.setSlider (1, middleTime);
    delay.prepare (sampleRate, 441);
    EXPECT_NEAR (secondEcho (false), -0.95, 0.001);
}

TEST (Delay, AnotherVariantStartsWithEmptyLines)
{
    PreparedDelay delay ({ "Multi-Tap Fixed", middleTime, 1.0f, 0.0f, 1.0f });
    delay.render (noise (beat / 2, 0.5f));
    delay.selectVariant ("Multi-Tap Triple");
    // With full feedback anything left in the lines would sound for many beats, so the output has
    // to be exactly zero.
    EXPECT_EQ (delay.render (silence (4 * beat)).getMagnitude (0, 4 * beat), 0.0f);
}

TEST (Delay, PingPongPansAsJucesPannerDoes)
{
    // Half a beat at 120 beats a minute swings at 2 Hz.
    const auto output = PreparedDelay ({ .variant = "Trad. Delay Fixed", .time = 0.4f, .pingPong = true })
                            .render (constant (4 * beat, level));

    juce::dsp::Panner<float> panner;
    panner.setRule (juce::dsp::PannerRule::sin6dB);
    panner.prepare ({ sampleRate, 1, 2 });

    auto frame = 0;
    // The reference runs in blocks of one sample so that the pan can be set for every sample. Its
    // input is the echo's settled value, the level after the saturation.
    const auto expected =
        renderInBlocks (constant (4 * beat, std::tanh (level)), 1,
                        [&] (StereoBlock block)
                        {
                            panner.setPan (static_cast<float> (std::cos (4.0 * pi * frame++ / sampleRate)));
                            processInPlace (panner, block);
                        });

    // Only the last two beats are compared, because the reference sounds from the start while the
    // echo still has to arrive.
    for (int channel = 0; channel < 2; ++channel)
        EXPECT_LT (Analysis::largestDifference (samplesOf (output, channel).last (2 * beat),
                                                samplesOf (expected, channel).last (2 * beat)),
                   1.0e-4f * level);
}

TEST (Delay, FlutterLengthensTheTimeOnlyWhileItsGateIsOpen)
{
    const auto core = std::make_unique<TRADTime>();
    const TRADTime::Settings settings { middleTime, 0.0f, 0.0f, 1.0f };
    core->setRandomSeed (3);
    core->prepare ({ sampleRate, 441, 2 });
    core->reset (1, settings, {}, 120.0f);

    const auto play = [&] (StereoBlock block)
    {
        // The targets are updated before every block, as the core is driven here without a slot.
        core->updateDelayTargets (120.0f);
        core->process (block, settings, {});
    };

    // No time passes here but that of the audio. The gate is closed for the first 2.5 s.
    const auto delays = delaysOfClockSignal (renderInBlocks (clockSignal (46 * beat), 441, play), 0);
    // The delays begin at the second beat, so the first three beats of them end at 2.5 s. One
    // block less keeps clear of the moment when the gate may open.
    const auto closed = std::ranges::minmax (std::span (delays).first (3 * beat - 441));
    const auto all = std::ranges::minmax (delays);

    EXPECT_LT (closed.max - closed.min, 2.0f);
    EXPECT_NEAR (all.min, beat, 2.0f);
    // Fully open, the flutter adds up to 2.5 ms, about 110 samples. The gate has to open within
    // the 23 s for this to be reached, and the fixed seed makes that repeatable.
    EXPECT_NEAR (all.max, beat + 2.5f * 44.1f, 2.0f);
}

TEST (FlutterGate, DrawsEveryFewSecondsAndIsOpenHalfTheTime)
{
    // One hour in steps of 10 ms.
    constexpr int stepMs = 10, stepCount = 360000;

    FlutterGate gate;
    gate.setRandomSeed (5);
    gate.reset();
    auto openSteps = 0, lastDraw = 0;

    for (int step = 1; step <= stepCount; ++step)
    {
        const auto wasOpen = gate.isOpen();
        const auto lastRate = gate.getRateHz();
        gate.advance (stepMs / 1000.0, 1.0f);
        openSteps += gate.isOpen() ? 1 : 0;

        // A draw is noticed only by a change in the gate or in its rate.
        if (gate.isOpen() == wasOpen && gate.getRateHz() == lastRate)
            continue;

        // A draw that leaves it closed does not show.
        const auto intervalMs = (step - std::exchange (lastDraw, step)) * stepMs;
        ASSERT_GE (intervalMs, 2500 - stepMs);
        // The upper bound holds only if the gate was open. While it is closed, draws may pass
        // unseen, so two draws of 4 s each could look like one of 8 s.
        ASSERT_TRUE (! wasOpen || intervalMs <= 6000 + stepMs) << intervalMs;
        ASSERT_TRUE (juce::Range (0.22f, 0.39f).contains (gate.getRateHz()));
    }

    // The margin is 18000 steps, so the gate may be open for 45 to 55 % of the hour.
    EXPECT_NEAR (openSteps, stepCount / 2, stepCount / 20);
}
} // namespace
} // namespace Korvanth::Testing
