/*
 * Runs every variant of every effect kind under harsh conditions and checks what must hold for all
 * of them. The sweep plays a single slot and asks for finite samples and no allocation while
 * processing. A second test plays the whole plugin with far too loud noise and asks that the
 * output stays within the clip. The last compares impulse responses, taken right after preparing
 * and after a long silence, and asks that they are identical.
 */
#include "engines/Analysis.h"
#include "support/Allocations.h"
#include "support/SlotRig.h"

#include <gtest/gtest.h>

namespace Korvanth::Testing
{
namespace
{
struct Format
{
    double sampleRate;
    int blockSize;
};

// The block sizes include a single sample and odd lengths, so that code counting on a multiple of
// four or on a power of two is caught out.
constexpr Format formats[] { { 8000.0, 8192 }, { 8000.0, 1 },     { 11025.0, 5 },    { 22050.0, 333 },
                             { 44100.0, 64 },  { 48000.0, 1021 }, { 96000.0, 4095 }, { 192000.0, 257 } };

/** Plays one slot as a rough host would: loud input, blocks of any length, leaping controls, a wild transport. */
class Sweep
{
public:
    // The rig is prepared once and then plays the variants in turn, so each one starts from
    // whatever the one before has left behind.
    Sweep (EffectKind kind, Format formatToUse) : rig (kind), format (formatToUse)
    {
        rig.prepare (format.sampleRate, format.blockSize);
    }

    testing::AssertionResult play (int variant)
    {
        constexpr int sceneCount = 12;
        rig.selectVariant (variant);

        for (int scene = 0; scene < sceneCount; ++scene)
        {
            moveControls (scene);
            moveTransport();

            if (auto result = playScene (pick ({ 0.0f, 0.5f, 1.0f, InletDefinitions::clipLevel })); ! result)
                return result << " in scene " << scene;
        }

        return testing::AssertionSuccess();
    }

private:
    template <typename Value>
    Value pick (std::initializer_list<Value> values)
    {
        return std::data (values)[random.nextInt (static_cast<int> (values.size()))];
    }

    // Two draws in three land on an end of the range, where limits are most likely to be crossed.
    float anyControlValue() { return pick ({ 0.0f, 1.0f, random.nextFloat() }); }

    /** All controls at the bottom, then all at the top, then anywhere. */
    void moveControls (int scene)
    {
        // Scene 0 gives 0 and scene 1 gives 1, which also switches all buttons off and then on.
        const auto next = [&] { return scene < 2 ? static_cast<float> (scene) : anyControlValue(); };

        for (int slider = 1; slider <= InletDefinitions::slidersPerSlot; ++slider)
            rig.setSlider (slider, next());

        for (int button = 1; button <= InletDefinitions::buttonsPerSlot; ++button)
            rig.setButton (button, next() > 0.5f);

        rig.bindFirstButton (pick ({ InletDefinitions::noSource, 0, InletDefinitions::lfoCount }));
    }

    void moveTransport()
    {
        using Limits = std::numeric_limits<float>;

        // The smallest tempos make the length of a beat overflow: 60 divided by Limits::min() is
        // already infinite in a float.
        rig.bpm = pick ({ 120.0f, 20.0f, 999.0f, Limits::denorm_min(), Limits::min(), Limits::max() });
        // The type is named because the list mixes doubles with limits of float. At 7.99 the
        // second block passes beat 8, and at the largest values a step of 0.02 is lost in
        // rounding, so the transport stands still.
        scenePosition = pick<double> ({ 0.0, -4.0, -0.3, 7.99, 1.0e9, Limits::lowest(), Limits::max() });
        rig.context.curveCycle[0] = pick ({ 0.0f, 0.01f, 4.0f, 1.0e6f });
    }

    testing::AssertionResult playScene (float level)
    {
        constexpr int leastBlocks = 3, leastFrames = 1200;
        constexpr auto beatsPerBlock = 0.02;

        // Both minimums must be met: blocks of one sample need 1200 rounds, while blocks of
        // thousands still get three.
        for (int blocks = 0, frames = 0; blocks < leastBlocks || frames < leastFrames; ++blocks)
        {
            // Either the full block or any length from 1 up to it, never more than the rig was
            // prepared for.
            const auto length = pick ({ format.blockSize, 1 + random.nextInt (format.blockSize) });
            auto audio = noise (length, level, random.nextInt());
            frames += length;

            rig.ppqPosition = scenePosition + blocks * beatsPerBlock;
            rig.context.curveOutput[0] = anyControlValue();
            rig.context.macroValue[0] = anyControlValue();

            // Only the processing is counted. The noise is made before it, since creating a buffer
            // allocates.
            if (countAllocations ([&] { rig.processBlock (audio); }) != 0)
                return testing::AssertionFailure() << "allocates";

            // Looked at before the clip that follows a slot, which would hide an infinite sample.
            for (int channel = 0; channel < audio.getNumChannels(); ++channel)
                if (! std::ranges::all_of (samplesOf (audio, channel), [] (float x) { return std::isfinite (x); }))
                    return testing::AssertionFailure() << "puts out a sample that is not finite";
        }

        return testing::AssertionSuccess();
    }

    SlotRig rig;
    Format format;
    double scenePosition = 0.0;
    // Seeded by the block size, so a failure repeats on the next run. It must stay declared below
    // format, as members are initialised in the order of their declaration.
    juce::Random random { format.blockSize };
};

using EngineSweep = testing::TestWithParam<EffectKind>;

TEST_P (EngineSweep, EveryVariantStaysFiniteAndNeverAllocates)
{
    const auto names = EffectDescription::of (GetParam()).getAllTypeNames();

    for (const auto& format : formats)
    {
        Sweep sweep (GetParam(), format);

        for (int variant = 0; variant < names.size(); ++variant)
            ASSERT_TRUE (sweep.play (variant)) << ": " << variant << " " << names[variant] << " at "
                                               << format.sampleRate << " Hz, blocks of " << format.blockSize;
    }
}

TEST_P (EngineSweep, EveryVariantLeavesThePluginWithinTheClip)
{
    Rig rig;
    const SlotAddress slot;

    for (int slider : { 0, 1, 4 })
        rig.set (BindableIds::slotSlider (slot, slider).value, 1.0f);

    rig.prepare (8000.0, 127);

    for (int variant = 0; variant < EffectDescription::of (GetParam()).getAllTypeNames().size(); ++variant)
    {
        // A second is time enough for the transition to the variant.
        rig.setEffect (slot, GetParam(), variant);
        const auto output = rig.render (noise (8000, 1000.0f));

        // A sample that is not a number fails as well, since its comparison with the clip is
        // false.
        for (int channel = 0; channel < output.getNumChannels(); ++channel)
            ASSERT_TRUE (std::ranges::all_of (samplesOf (output, channel),
                                              [] (float x) { return std::abs (x) <= InletDefinitions::clipLevel; }))
                << "variant " << variant;
    }
}

TEST (EngineStart, ASteadyVariantAnswersItsFirstSampleAsItDoesALaterOne)
{
    constexpr int length = 4000;

    // The others hold samples, have an oscillator or are random.
    const auto isSteady = [] (const juce::String& name)
    {
        return ! name.startsWith ("FM") && ! name.matchesWildcard ("*Warble", false) && ! name.startsWith ("Duck")
               && ! name.startsWith ("Lo-Fi") && name != "Vibrato" && name != "Tremolo";
    };

    for (const auto kind : { EffectKind::filter, EffectKind::flanger, EffectKind::saturator, EffectKind::delay })
    {
        SlotRig rig (kind);

        // The number goes up before each use, so the six values go to sliders 1 to 6.
        for (int number = 0; const auto value : { 0.2f, 0.9f, 0.3f, 0.6f, 0.4f, 0.8f })
            rig.setSlider (++number, value);

        for (const auto& name : EffectDescription::of (kind).getAllTypeNames())
        {
            if (! isSteady (name))
                continue;

            rig.selectVariant (name);
            rig.prepare (8000.0, 64);
            const auto first = rig.render (impulse (length, 0.1f));

            // Preparing again starts the slot afresh. The 1.5 s of silence then give any state
            // that drifts without input the time to do so.
            rig.prepare (8000.0, 64);
            rig.render (silence (3 * length));
            const auto later = rig.render (impulse (length, 0.1f));

            // The two must match exactly, without a tolerance. A sample that is not a number fails
            // too, because largestDifference passes it on.
            EXPECT_EQ (Analysis::largestDifference (samplesOf (first, 1), samplesOf (later, 1)), 0.0f) << name;
        }
    }
}

// Runs both sweep tests once for each effect kind and puts the kind's name in the test's name.
INSTANTIATE_TEST_SUITE_P (Kinds, EngineSweep, testing::ValuesIn (allEffectKinds),
                          [] (const auto& test) { return EffectDescription::of (test.param).name; });
} // namespace
} // namespace Korvanth::Testing
