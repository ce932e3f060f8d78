/*
 * Checks the decimators in two ways: three tests play whole variants through a slot rig, while the
 * test of the levels drives the kernel directly with a fixed random seed. Hold lengths are read
 * off noise as runs of equal samples, and levels as the set of values that a constant input turns
 * into. The last two tests set a variant against its plain counterpart, rendered from the same
 * input, so that only the delay or the filter is left to measure.
 */
#include "engines/Analysis.h"
#include "support/SlotRig.h"

#include <gmock/gmock.h>

namespace Korvanth::Testing
{
namespace
{
// A new rig for every call keeps held samples of one render out of the next. The controls are set
// before prepare, so the first block already has them.
Audio crush (const char* variant, Audio input, float rate, double sampleRate = 44100.0, float warp = 0.5f)
{
    SlotRig rig (EffectKind::bitcrush, variant);
    rig.setSlider (1, rate);
    rig.setSlider (2, warp);
    rig.prepare (sampleRate, 100);
    return rig.render (std::move (input));
}

/** How long each value stands in the left channel, after the silence at the start. */
std::vector<int> holdLengths (const Audio& audio, size_t count)
{
    const auto samples = samplesOf (audio, 0);
    std::vector<int> lengths;

    // Goes from run to run of equal samples. Two neighbouring holds of the same value would count
    // as one, so the input has to be noise. Stopping at count keeps out the last run, which the
    // end of the audio may cut short.
    for (auto start = samples.begin(); start != samples.end() && lengths.size() < count;)
    {
        const auto end = std::find_if (start, samples.end(), [&] (float x) { return x != *start; });

        if (*start != 0.0f)
            lengths.push_back (static_cast<int> (end - start));

        start = end;
    }

    return lengths;
}

TEST (Bitcrush, HoldLengthsFollowTheRateAndTheShape)
{
    struct Case
    {
        const char* variant;
        float rate;
        double sampleRate;
        std::vector<int> lengths;
    };

    // A fractional length is rounded up: 57.33 samples hold for 58 and 224.91 for 225. The saw
    // climbs from 1 to 5, which is 4.41 rounded up, and starts again.
    const Case cases[] {
        { "Decimator I", 1.0f, 44100.0, { 3, 3, 3 } },                                   // 2.205
        { "Decimator I", 0.0f, 44100.0, { 58, 58, 58 } },                                // 55.125 + 2.205
        { "Decimator I", 0.0f, 88200.0, { 225, 225, 225 } },                             // 4 x 55.125 + 4.41
        { "Decimator Saw I", 0.9f, 44100.0, { 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1 } },       // 2.205 + 2.205
        { "Decimator Tri I", 1.0f, 44100.0, { 1, 2, 3, 3, 2, 1, 1, 1, 1, 1, 2, 3, 3 } }, // 0, -1 and 0 each hold one
    };

    for (const auto& [variant, rate, sampleRate, lengths] : cases)
        EXPECT_EQ (holdLengths (crush (variant, noise (2000, 0.9f), rate, sampleRate), lengths.size()), lengths)
            << variant << " at " << rate;
}

TEST (Bitcrush, EachFamilyHasItsLevels)
{
    // The second family rounds to the nearest tenth: 0.348 gives 0.3, but 0.4 once the gain passes
    // 1.0058. The third cuts down to an eighth: 0.3 doubled is 0.6 and gives 0.5, while a gain
    // above 2.084 reaches 0.625.
    struct Case
    {
        const char* variant;
        float input;
        std::set<float> levels;
    };

    // The second family's gain is up to 1 % more, the third's up to 10 % more than double.
    const Case cases[] {
        { "Decimator I", 0.337f, { 0.337f } },       { "Decimator I", -3.0f, { -1.0f } },
        { "Decimator II", 0.337f, { 0.3f } },        { "Decimator Saw II", -0.36f, { -0.4f } },
        { "Decimator II", 0.348f, { 0.3f, 0.4f } },  { "Decimator III", 0.3f, { 0.5f, 0.625f } },
        { "Decimator Tri III", -0.2f, { -0.375f } }, { "Decimator III", 0.6f, { 1.0f } },
    };

    for (const auto& [variant, input, levels] : cases)
    {
        DecimatorKernel kernel;
        kernel.setRandomSeed (7);
        kernel.prepare ({ 8000.0, 512, 2 });
        kernel.reset (0.5f);

        const auto index = InletBitcrushDefinitions::getAllTypeNames().indexOf (variant);
        const auto output = renderInBlocks (constant (24000, input), 512,
                                            [&] (StereoBlock block) { kernel.process (block, index, { 0.5f }); });
        // The start is left out, since a single sample of silence there would add a level to the
        // set.
        const auto settled = samplesOf (output, 1).subspan (100);

        // Equal sets mean that each level turns up at least once and no other value does.
        EXPECT_EQ (std::set (settled.begin(), settled.end()), levels) << variant << " from " << input;
    }
}

TEST (Bitcrush, WideAndMeshDelayEachChannelByItsOwnTime)
{
    struct Case
    {
        const char* variant;
        double sampleRate;
        std::array<int, 2> delays;
    };

    const Case cases[] {
        { "Decimator Wide I", 44100.0, { 4, 110 } },
        { "Decimator Wide I", 8000.0, { 1, 20 } },       // 0.8 samples is made one
        { "Decimator Mesh I", 44100.0, { 2425, 2205 } }, // 45 + 10 ms and 35 + 15 ms
    };

    for (const auto& [variant, sampleRate, delays] : cases)
    {
        const auto input = noise (8000, 0.9f);
        const auto held = crush ("Decimator I", input, 0.5f, sampleRate);
        const auto output = crush (variant, input, 0.5f, sampleRate, 0.25f);

        // Starting at 4000 keeps the delayed index positive, as the longest delay is 2425 samples.
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 4000; i < 8000; ++i)
                ASSERT_NEAR (output.getSample (channel, i),
                             0.85f * held.getSample (channel, i - delays[static_cast<size_t> (channel)]), 1.0e-6f)
                    << variant << ", channel " << channel;
    }
}

TEST (Bitcrush, LowPassShapesResonateAtTheRatesFrequency)
{
    // At its cutoff a two-pole low-pass has the gain Q.
    const auto cutoff = 20.0 * std::sqrt (1050.0);
    // The cutoff is about 648 Hz, halfway between 20 Hz and 21 kHz on a logarithmic scale. At the
    // highest Q the tone grows to 0.72, still below full scale.
    const auto input = sine (22050, cutoff, 44100.0, 0.4f);
    const auto levelOf = [&] (const char* variant, float warp)
    { return Analysis::toneLevel (samplesOf (crush (variant, input, 0.5f, 44100.0, warp), 0), cutoff, 44100.0); };

    // Dividing by the plain variant's level cancels what the holding itself takes from the tone,
    // which leaves the filter's gain.
    for (const auto& [plain, filtered] : { std::pair { "Decimator I", "Decimator LP I" },
                                           { "Decimator Saw I", "Decimator Saw LP I" },
                                           { "Decimator Tri I", "Decimator Tri LP I" },
                                           { "Decimator Wide I", "Decimator Wide LP I" },
                                           { "Decimator Mesh I", "Decimator Mesh LP I" } })
        for (const auto& [warp, q] : { std::pair { 0.0f, 0.7071 }, { 1.0f, 1.8 } })
            EXPECT_NEAR (levelOf (filtered, warp) / levelOf (plain, warp), q, 0.02) << filtered;
}
} // namespace
} // namespace Korvanth::Testing
