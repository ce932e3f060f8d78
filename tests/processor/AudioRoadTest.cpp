/*
 * Renders short test signals through a whole plug-in instance held by a Rig and compares the
 * result with figures worked out by hand. A test sets its parameters, calls prepare and then
 * renders; parameters changed after that show how the running processor reacts. Constant signals
 * let a gain be read as output divided by input, while noise shows whether a signal passes
 * unaltered or stays finite. Block count, fades and curve phase carry over from one render to the
 * next, so the order of calls within a test is part of what it checks.
 */
#include "support/Allocations.h"
#include "support/Rig.h"

#include <gmock/gmock.h>

using namespace Korvanth;
using namespace Korvanth::Testing;

namespace
{
/** Low enough to pass below the final compressor's threshold. */
constexpr auto quiet = 0.01f;

float lastSample (const Audio& audio, int channel = 0)
{
    return audio.getSample (channel, audio.getNumSamples() - 1);
}

bool isFinite (const Audio& audio)
{
    return std::ranges::all_of (std::span (audio.getReadPointer (0), static_cast<size_t> (audio.getNumSamples())),
                                [] (float x) { return std::isfinite (x); });
}

const auto masterVolume = InletMETADefinitions::masterVolumeId;
} // namespace

TEST (AudioRoad, AFreshInstancePassesItsFirstSampleAtFullLevel)
{
    Rig rig;
    rig.prepare();
    const auto input = noise (8192, 0.5f);
    const auto output = rig.render (input);

    for (int i = 0; i < input.getNumSamples(); ++i)
        ASSERT_NEAR (output.getSample (1, i), input.getSample (1, i), 1.0e-6) << i;
}

TEST (AudioRoad, DoesNothingWhileTheHostIsStoppedOrHasNoTransport)
{
    Rig rig;
    rig.set (masterVolume, -20);
    rig.prepare();
    const auto input = noise (2048, 2.0f);

    rig.isPlaying = false;
    EXPECT_EQ (rig.render (input), input);

    rig.isPlaying = true;
    rig.processor->setPlayHead (nullptr);
    EXPECT_EQ (rig.render (input), input);
}

TEST (AudioRoad, GainsAndPansFollowTheirLaws)
{
    const auto pi = juce::MathConstants<float>::pi, root2 = juce::MathConstants<float>::sqrt2;
    const auto volumeA = BindableIds::footerVolume (0).value, volumeB = BindableIds::footerVolume (1).value;
    const auto panA = BindableIds::footerPan (0).value, mix = BindableIds::chainMix().value;

    // Volumes multiply; the master's is in decibels, so 20 gives 10 and -60 gives 0.001. A pan p
    // gives root2 * cos (p * pi / 2) on the left and root2 * sin (p * pi / 2) on the right, which
    // is 1 on both sides at the default 0.5. The chain mix m weighs the chains by cos and sin of m
    // * pi / 2: at 0.5 the two equal signals add up to root2, and at 1/3 chain B alone gives sin
    // (30 degrees) = 0.5.
    const struct
    {
        std::vector<std::pair<juce::String, float>> settings;
        float left, right;
    } cases[] {
        { { { masterVolume, 20.0f } }, 10.0f, 10.0f },
        { { { masterVolume, -60.0f } }, 0.001f, 0.001f },
        { { { volumeA, 0.5f }, { volumeB, 0.0f } }, 0.5f, 0.5f },
        { { { panA, 0.0f } }, root2, 0.0f },
        { { { panA, 0.75f } }, root2 * std::sin (pi / 8), root2 * std::sin (3 * pi / 8) },
        { { { mix, 1.0f }, { volumeB, 0.25f } }, 0.25f, 0.25f },
        { { { mix, 0.5f } }, root2, root2 },
        { { { mix, 1.0f / 3 }, { volumeA, 0.0f } }, 0.5f, 0.5f },
    };

    Rig rig;

    for (const auto& [settings, left, right] : cases)
    {
        for (const auto& [id, value] : settings)
            rig.set (id, value);

        // Preparing after the settings puts the gains in place at once, which is why the left
        // channel is read at sample 0 and the right one at the end.
        rig.prepare();
        const auto output = rig.render (constant (512, quiet));
        EXPECT_NEAR (output.getSample (0, 0) / quiet, left, 1.0e-4) << settings[0].first;
        EXPECT_NEAR (lastSample (output, 1) / quiet, right, 1.0e-4) << settings[0].first;

        // The Rig is shared by the cases, so a setting left behind would colour the next one.
        for (const auto& setting : settings)
            rig.set (setting.first, rig.state()[setting.first].getDefault());
    }
}

TEST (AudioRoad, TheFooterMixesTheChainWithItsOwnInput)
{
    Rig rig;
    rig.setEffect ({}, EffectKind::filter, 0);
    rig.set (BindableIds::slotSlider ({}, 3).value, 0); // the slot's output gain
    rig.set (BindableIds::footerMix (0).value, 0.75f);
    rig.prepare();

    EXPECT_NEAR (lastSample (rig.render (constant (512, quiet))), 0.25f * quiet, 1.0e-6);
}

TEST (AudioRoad, LoudSignalsAreClippedCompressedAndOnRequestLimited)
{
    // Above a threshold of -3 dB, two decibels in give one decibel out, which as a plain gain is
    // the square root of level times threshold: 4.0 comes out as sqrt (4 * 0.708) = 1.68. The
    // clipper comes first and stops at 36 dB, or 63.0957, and the limiter holds the level at 1.0
    // ahead of the compressor.
    const auto compressed = [] (float level) { return std::sqrt (level * juce::Decibels::decibelsToGain (-3.0f)); };

    Rig rig;
    rig.prepare();
    EXPECT_NEAR (lastSample (rig.render (constant (512, 4.0f))), compressed (4.0f), 1.0e-3);
    EXPECT_NEAR (lastSample (rig.render (constant (512, 1000.0f))), compressed (63.0957f), 1.0e-3);

    rig.set (InletDefinitions::limiterId, 1);
    EXPECT_NEAR (lastSample (rig.render (constant (48000, 30.0f))), compressed (1.0f), 1.0e-3);
}

TEST (AudioRoad, TheMasterVolumeIsReadEveryEighthBlockAndGlidesOneStepABlock)
{
    Rig rig;
    rig.prepare (48000.0, 512);
    // This block uses up the first reading of the volume, so the change below goes unnoticed for
    // seven blocks and is seen in the eighth. From there the 48 dB are covered in 240 steps of 0.2
    // dB: one step after block 8, 120 after 119 more, and all 240 after another 120.
    rig.render (silence (512));
    rig.set (masterVolume, -48);

    const auto decibelsAfter = [&] (int blocks)
    { return juce::Decibels::gainToDecibels (lastSample (rig.render (constant (blocks * 512, quiet))) / quiet); };

    EXPECT_NEAR (decibelsAfter (7), 0.0, 1.0e-3);
    EXPECT_NEAR (decibelsAfter (1), -48.0 / 240, 1.0e-3);
    EXPECT_NEAR (decibelsAfter (119), -24.0, 1.0e-2);
    EXPECT_NEAR (decibelsAfter (120), -48.0, 1.0e-2);
}

TEST (Transition, FadesOutAcknowledgesAndFadesInOnTime)
{
    // In samples at 44100 Hz: a block lasts 10 ms and the fade-out 80 ms, or 8 blocks. Both ramps
    // start together and multiply until the fade-out ends, after which the rise stands alone. At n
    // = 441 that is 0.042 * 0.875 = 0.036, at 3528 it is 0, and at 3969 already 0.375. The
    // acknowledgement holds from the end of the fade-out until block 24, where the rise is
    // complete.
    constexpr int block = 441, fadeOut = 3528, fadeIn = 10583;

    Rig rig;
    rig.isPlaying = false; // so that the stage alone is heard
    rig.prepare (44100.0, block);
    rig.render (silence (block));
    rig.set (slotCountId (0), 1);
    rig.set (slotCountId (1), 2);
    // The block that follows the change still passes unaltered, so n counts from its end. Changing
    // both chains at once starts a single transition.
    EXPECT_EQ (rig.render (constant (block, 1.0f)), constant (block, 1.0f));

    for (int n = block; n <= 26 * block; n += block)
    {
        const auto rise = n <= 24 * block ? std::min (1.0, 1.0 * n / fadeIn) : 1.0;
        const auto fall = n <= fadeOut ? 1.0 - 1.0 * n / fadeOut : 1.0;

        EXPECT_NEAR (lastSample (rig.render (constant (block, 1.0f))), rise * fall, 1.0e-3) << n;
        EXPECT_EQ (rig.context().transitionAcknowledge, n >= fadeOut && n < 24 * block) << n;
    }

    EXPECT_FALSE (rig.context().transitionRequest);
}

TEST (Transition, ANewSlotJoinsOnlyAfterTheFadeOut)
{
    Rig rig;
    rig.set (BindableIds::slotSlider ({}, 3).value, 0); // this slot mutes the chain
    rig.prepare (48000.0, 480);
    rig.render (silence (480));
    rig.set (slotCountId (0), 1);

    const auto output = rig.render (constant (48000, quiet));
    // One unaltered block and eight blocks of fade-out end at 9 * 480. Sample 8 * 480 opens the
    // last fading block and must still be heard; from 9 * 480 on the muting slot has joined the
    // chain, so the fade-in brings up silence.
    EXPECT_GT (output.getSample (0, 8 * 480), 0.0f);
    EXPECT_EQ (output.getMagnitude (0, 9 * 480, 48000 - 9 * 480), 0.0f);
}

TEST (Transition, StaysStableAtALowSampleRate)
{
    Rig rig;
    rig.isPlaying = false;
    rig.prepare (8000.0, 64);
    rig.render (silence (64));
    rig.set (slotCountId (0), 1);

    const auto output = rig.render (noise (4000, 1.0f));
    EXPECT_TRUE (isFinite (output));
    EXPECT_LE (output.getMagnitude (0, 4000), 1.0f);
}

TEST (AudioRoad, AnOverlongBlockSoundsLikeItsPieces)
{
    const auto play = [] (int hostBlock)
    {
        Rig rig;
        rig.draw (CurveIds::lfo (2), { { 0.0f, 1.0f }, { 1.0f, 0.0f } });
        rig.bind (BindableIds::chainMix().sides[0], 2);
        // With chain B silent, the curve that moves the chain mix is heard as a change of level,
        // so a curve read at other moments would show in the samples.
        rig.set (BindableIds::footerVolume (1).value, 0);
        rig.prepare (48000.0, 100);

        auto audio = constant (12050, quiet);

        for (int start = 0; start < audio.getNumSamples(); start += hostBlock)
        {
            Audio block (audio.getArrayOfWritePointers(), 2, start,
                         std::min (hostBlock, audio.getNumSamples() - start));
            juce::MidiBuffer midi;

            if (constexpr auto noteAt = 6010; noteAt >= start && noteAt < start + hostBlock)
                midi.addEvent (juce::MidiMessage::noteOn (1, 2, 1.0f), noteAt - start);

            rig.processBlock (block, midi);

            // The empty block must leave no trace: it comes once in one run and 121 times in the
            // other, yet both runs have to match.
            Audio empty (2, 0);
            rig.processBlock (empty, midi);
        }

        // The pieces start at multiples of 100. From 6000, where the piece with the note begins,
        // to 12000, where the last piece begins, there are 6000 samples of a period of 96000, so
        // the phase is 0.0625.
        EXPECT_NEAR (rig.context().curvePhase[2], 6000.0 / 96000.0, 1.0e-5);
        return audio;
    };

    const auto whole = play (20000), pieces = play (100);

    for (int i = 0; i < whole.getNumSamples(); ++i)
        ASSERT_NEAR (whole.getSample (0, i), pieces.getSample (0, i), 1.0e-7) << i;
}

TEST (AudioRoad, WhatIsNoNumberDoesNoHarm)
{
    constexpr auto nan = std::numeric_limits<float>::quiet_NaN(), infinity = std::numeric_limits<float>::infinity();

    Rig rig;
    rig.setEffect ({ 0, 0 }, EffectKind::delay, 1);
    rig.setEffect ({ 0, 1 }, EffectKind::filter, 11);
    rig.prepare();

#if ! JUCE_DEBUG // JUCE asserts on this itself
    rig.state().getParameter (BindableIds::footerVolume (0).value)->setValueNotifyingHost (nan);
#endif

    for (const auto bad : { nan, infinity, -infinity })
    {
        rig.bpm = rig.ppqPosition = bad;
        EXPECT_EQ (rig.render (constant (4096, bad)), silence (4096));
        EXPECT_EQ (rig.context().bpm, 120.0f);
        EXPECT_EQ (rig.context().ppqPosition, 0.0f);
    }

    // The delay is all wet, and two seconds long.
    const auto output = rig.render (noise (3 * 48000, 0.1f));
    EXPECT_TRUE (isFinite (output));
    // Anything audible here has been through the delay, so it shows that the bad input has not
    // left the slot mute.
    EXPECT_GT (output.getMagnitude (0, output.getNumSamples()), 0.001f);
}

TEST (AudioRoad, AllocatesNothingWithMidiAndAutomationArriving)
{
    // A counter that missed allocations would let the test pass for nothing, so it is first shown
    // a raw heap block and a String.
    ASSERT_GT (countAllocations (
                   []
                   {
                       juce::HeapBlock<char> (100).free();
                       juce::String::repeatedString ("x", 100);
                   }),
               0);

    Rig rig;

    for (int slot = 0; const auto kind : allEffectKinds)
        rig.setEffect ({ 0, slot++ }, kind, EffectDescription::of (kind).defaultVariant);

    rig.prepare (48000.0, 256);

    const std::array<juce::uint8, 64> systemExclusive {};
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 3, 1.0f), 5);
    midi.addEvent (juce::MidiMessage::createSysExMessage (systemExclusive.data(), systemExclusive.size()), 9);

    const auto& parameters = rig.processor->getParameters();
    // The block is longer than the 256 samples prepared for, so the path that splits it is counted
    // as well. The parameter changes are made inside the counted function for the same reason.
    auto block = noise (600, 0.1f);
    juce::Random random (1);

    const auto playAutomated = [&]
    {
        for (int i = 0; i < 400; ++i)
        {
            for (int change = 0; change < 200; ++change)
                parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (random.nextFloat());

            rig.processBlock (block, midi);
        }
    };

    EXPECT_EQ (countAllocations (playAutomated), 0);
}
