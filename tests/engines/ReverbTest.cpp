/*
 * Tests the reverb at three levels: ReverbCore through reverberate, the whole effect through
 * SlotRig, and ReverbNetwork against a slow reference built from JUCE's delay lines. Decay,
 * arrival times and independence of block length are checked on rendered tails. The line lengths
 * are partly random, so one fixed seed serves both the core and the reference network.
 * PlainNetwork has to draw its random numbers in the same order as ReverbNetwork, or the two would
 * have different lines.
 */
#include "engines/Analysis.h"
#include "support/SlotRig.h"

#include <gtest/gtest.h>

namespace Korvanth::Testing
{
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int second = 48000;
constexpr juce::int64 seed = 11;

// The seed is set before prepare and reset so that repeated renders get the same network and can
// be compared sample by sample.
Audio reverberate (int model, ReverbCore::Settings settings, Audio input, int blockSize = 512)
{
    const auto core = std::make_unique<ReverbCore>();
    core->setRandomSeed (seed);
    core->prepare ({ sampleRate, static_cast<juce::uint32> (blockSize), 2 });
    core->reset (model, settings);

    const auto play = [&] (StereoBlock block)
    {
        core->updateSettings();
        core->process (block, settings);
    };

    return renderInBlocks (std::move (input), blockSize, play);
}

TEST (Reverb, TailFallsAsItsLinesAndItsFeedbackSay)
{
    struct Case
    {
        int model;
        float size, decay;
        double roomMs, offset, decaySeconds;
        int lineCount = 6;
    };

    const Case cases[] {
        { 0, 0.0f, 0.5f, 60.0, -0.5, 0.5 + 79.5 / 16.0 },
        { 1, 1.0f, 0.5f, 70.0, 1.0, 0.5 + 24.5 / 4.0 },
        { 2, 0.5f, 0.5f, 90.0, -0.75, 1.0 + 49.0 / 16.0 },
        { 3, 0.5f, 0.4f, 60.0, -1.0, 0.5 + 24.5 * 0.16, 4 },
        { 4, 0.0f, 1.0f, 10.0, -1.0, 0.25 },
    };

    for (const auto& [model, size, decay, roomMs, offset, decaySeconds, lineCount] : cases)
    {
        // The feedback loses 60 dB in the decay time if a pass takes 1.5 rooms; a pass takes as long as the mean line.
        auto meanLineMs = 0.0;

        // Each line lasts 0.5 ms plus the room times a power of two. The added 0.5 in the exponent
        // is the mean of the random part. For model 4 the powers average 1.304, giving a mean line
        // of 13.5 ms.
        for (int i = 0; i < lineCount; ++i)
            meanLineMs += (0.5 + roomMs * std::exp2 (std::abs (i + offset + 0.5) / lineCount)) / lineCount;

        // The two levels below lie half a decay time apart, which would be 30 dB if a pass took
        // 1.5 rooms. Shorter lines pass the feedback more often and fall faster: model 4 expects
        // 45 x 9 / 13.5, about 30 dB.
        const auto expectedFall = 30.0 * 1.5 * (roomMs + offset) / meanLineMs;

        // Damped, so that what the interpolation takes from the highs is not measured.
        const auto length = static_cast<size_t> (decaySeconds * sampleRate);
        const auto tail = reverberate (model, { size, 0.4f, decay }, impulse (static_cast<int> (length) + second));
        // The first 0.1 s is skipped so that the diffuser's delay is over. The extra second of
        // input keeps the last window inside the buffer.
        const auto levelFrom = [&] (size_t start) {
            return Analysis::decibels (
                Analysis::rmsLevel (samplesOf (tail, 0).subspan (second / 10 + start, length / 4)));
        };

        EXPECT_NEAR (levelFrom (length / 4) - levelFrom (3 * length / 4), expectedFall, 3.5) << "model " << model;
    }
}

TEST (Reverb, SoundsTheSameInBlocksOfAnyLength)
{
    // The lines of "Tile Room" are some 500 samples long.
    const auto render = [] (int blockSize) { return reverberate (4, {}, noise (second / 2, 0.5f), blockSize); };
    const auto expected = render (64);
    // Without this, two silent renders would pass the comparison.
    ASSERT_GT (Analysis::rmsLevel (samplesOf (expected, 0)), 0.01);

    // A block of 8192 is many times longer than the lines, so its later samples depend on output
    // from earlier in the same block.
    for (const auto blockSize : { 1, 5, 8192 })
        EXPECT_LT (Analysis::largestDifference (samplesOf (render (blockSize), 0), samplesOf (expected, 0)), 1.0e-5f)
            << blockSize;
}

TEST (Reverb, AnswersItsFirstSampleAsItDoesALaterOne)
{
    // "Tile Room" has no modulation.
    constexpr ReverbCore::Settings settings { 0.8f, 0.2f, 0.7f };
    auto late = silence (3 * second);
    late.setSample (0, 2 * second, 1.0f);
    late.setSample (1, 2 * second, 1.0f);

    // Exact equality means that nothing may still be gliding towards its setting when the first
    // sample arrives. Modulation would spoil it too, since the impulses would meet different
    // points of the cycle.
    const auto first = reverberate (4, settings, impulse (second)), later = reverberate (4, settings, late);
    EXPECT_EQ (Analysis::largestDifference (samplesOf (first, 0), samplesOf (later, 0).last (second)), 0.0f);
}

TEST (Reverb, AnotherModelStartsWithAnEmptyNetwork)
{
    SlotRig rig (EffectKind::reverb, "Hallway");
    rig.setSlider (2, 0.0f);
    rig.setSlider (5, 1.0f);
    rig.prepare();
    rig.render (noise (second, 0.5f));
    ASSERT_GT (Analysis::rmsLevel (samplesOf (rig.render (silence (second / 10)), 0)), 0.01);

    // Nothing passes the diffuser in less than 66 ms; at first the damping filter still rings.
    rig.selectVariant ("Verb Room");
    EXPECT_LT (Analysis::peakLevel (samplesOf (rig.render (silence (second / 20)), 0).subspan (100)), 1.0e-6f);
}

TEST (Reverb, TileRoomAnswersAfterItsDiffuserAndOneLine)
{
    const auto output = reverberate (4, {}, impulse (second));

    // Twice 33 ms, then a line of 0.5 + 10 x 2^(3/6..4/6) ms on the left and 0.5 + 10 x 2^(4/6..5/6) ms on the right.
    // The matrix brings the shortest line, of 10.5 ms at least, to both.
    for (int channel = 0; channel < 2; ++channel)
    {
        const auto samples = samplesOf (output, channel);
        // Positions are in samples, 48 to the millisecond. What is left after the diffuser's 66 ms
        // and the fixed 0.5 ms is the part that scales with the room.
        const auto peakMs = Analysis::peakPosition (samples) / 48.0 - 66.5;

        EXPECT_LT (Analysis::peakLevel (samples.first (static_cast<size_t> (76.4 * 48.0))), 1.0e-6f);
        // The left bounds are 14.04 and 15.97 ms, the right ones 15.77 and 17.92 ms, each
        // including a margin of 0.1 ms.
        EXPECT_GT (peakMs, 10.0 * std::exp2 ((3 + channel) / 6.0) - 0.1);
        EXPECT_LT (peakMs, 10.0 * std::exp2 ((4 + channel) / 6.0) + 0.1);
    }
}

/** The network the long way round: JUCE's delay lines, a true sine for each line, and both channels of the diffuser. */
class PlainNetwork
{
public:
    PlainNetwork (size_t lineCount, float offset) : lines (lineCount, Line (second))
    {
        // The draws are two integers for the polarities, then one float for each line. Changing
        // their number or order gives other line lengths from the same seed.
        juce::Random random (seed);

        for (auto& step : steps)
        {
            step.line.prepare ({ sampleRate, 1, 2 });
            step.polarity = random.nextInt() < 0 ? -1.0f : 1.0f;
        }

        for (auto& line : lines)
        {
            line.prepare ({ sampleRate, 1, 1 });
            const auto place = static_cast<float> (units.size()) + offset + random.nextFloat();
            // A unit is the line's length in samples for each millisecond of room, so processFrame
            // can multiply it by the gliding room size.
            units.push_back (48.0f * std::pow (2.0f, std::abs (place / static_cast<float> (lineCount))));
        }

        // The ramps start at 0 and last 1.2 s and 0.24 s. In JUCE, reset jumps to the target it
        // finds, so targets must be set after this.
        room.reset (sampleRate, 1.2);
        feedback.reset (sampleRate, 0.24);
    }

    void processFrame (StereoBlock frame, const ReverbNetwork::PerChannel& rates, float outputScale)
    {
        const auto g = std::pow (10.0f, -0.15f), trim = 1.0f - 0.25f * outputScale;
        const auto count = static_cast<float> (lines.size());
        auto left = g * (frame.getSample (0, 0) + 0.5f * frame.getSample (1, 0)), right = 0.0f;

        for (auto& [line, polarity] : steps)
        {
            const auto first = line.popSample (0, 33.0f * 48.0f), other = line.popSample (1, 33.0f * 48.0f);
            line.pushSample (0, left);
            line.pushSample (1, left);
            left = polarity * (first + other) * std::sqrt (0.5f);
            right = (first - other) * std::sqrt (0.5f);
        }

        const auto input = g * (left + 0.5f * right) * trim * 1.5f;
        const auto roomMs = room.getNextValue(), gain = feedback.getNextValue();
        ReverbNetwork::PerChannel values {};

        for (size_t i = 0; i < lines.size(); ++i)
        {
            // Time counts samples in double precision, so the phase stays exact over the whole
            // render.
            const auto lfo = static_cast<float> (std::sin (2.0 * std::numbers::pi * rates[i] * time / sampleRate));
            // The modulation spans 0 to 48 samples, or 0 to 1 ms. A rate of 0 holds it at 24
            // samples, the fixed 0.5 ms of an unmodulated line.
            values[i] = lines[i].popSample (0, 48.0f * (lfo + 1.0f) * 0.5f + roomMs * units[i]);
        }

        // Entries beyond the last line stay 0, so summing the whole array is right for four lines
        // as well. All lines are read before any is written, because what goes into each depends
        // on this sum.
        const auto sum = std::accumulate (values.begin(), values.end(), 0.0f);

        for (size_t i = 0; i < lines.size(); ++i)
        {
            // Subtracting 2 / count of the sum from each value is a reflection that keeps the
            // energy, so the gain alone sets the loss of a pass.
            values[i] = gain * (values[i] - 2.0f / count * sum);
            lines[i].pushSample (0, input - values[i]);
        }

        // The last two lines feed left and right, taken after the mixing. The factor 3 / count is
        // 0.5 for six lines and 0.75 for four.
        frame.setSample (0, 0, values[lines.size() - 2] * trim * 3.0f / count);
        frame.setSample (1, 0, values[lines.size() - 1] * trim * 3.0f / count);
        ++time;
    }

    juce::SmoothedValue<float> room, feedback;

private:
    using Line = juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Lagrange3rd>;

    struct Step
    {
        Line line { second };
        float polarity = 1.0f;
    };

    std::array<Step, 2> steps;
    std::vector<Line> lines;
    std::vector<float> units;
    double time = 0.0;
};

TEST (Reverb, NetworkGivesWhatJucesLinesAndTrueSinesGive)
{
    constexpr ReverbNetwork::PerChannel rates { 3.46f, 0.1f, 7.0f, 0.0f, 2.7f, 1.9f };

    for (const auto& [lineCount, offset] : { std::pair<size_t, float> { 6, -0.5f }, { 4, -1.0f } })
    {
        // Two seconds cover the whole glide of the room and the settled state after it. Different
        // tones on left and right show whether both inputs are mixed with the proper weights.
        auto input = sine (2 * second, 440.0, sampleRate, 0.3f);
        input.copyFrom (1, 0, sine (2 * second, 90.0, sampleRate, 0.3f), 0, 0, 2 * second);

        PlainNetwork plain (lineCount, offset);
        plain.room.setTargetValue (60.0f);
        plain.feedback.setTargetValue (0.7f);
        const auto expected =
            renderInBlocks (input, 1, [&] (StereoBlock frame) { plain.processFrame (frame, rates, 0.4f); });

        ReverbNetwork network;
        network.setRandomSeed (seed);
        network.prepare (sampleRate);
        network.setupDelayTimes (lineCount, offset);
        const auto output = renderInBlocks (input, 500,
                                            [&] (StereoBlock block)
                                            {
                                                // The targets are repeated for each block here but
                                                // set once for the reference, so repeating them must
                                                // not restart a ramp.
                                                network.setTargets (60.0f, 0.7f, rates);
                                                network.process (block, 0.4f);
                                            });

        for (int channel = 0; channel < 2; ++channel)
        {
            EXPECT_GT (Analysis::rmsLevel (samplesOf (expected, channel)), 0.05);
            EXPECT_LT (Analysis::largestDifference (samplesOf (output, channel), samplesOf (expected, channel)),
                       1.0e-4f);
        }
    }
}
} // namespace
} // namespace Korvanth::Testing
