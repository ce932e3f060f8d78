/*
 * Renders audio through a processor rig to check two things: a restored patch rules from the first
 * sample once playing starts, and a restore during play leaves running glides, transitions and LFO
 * phase undisturbed. Patches are set up on a throwaway rig, saved as state and restored into the
 * rig under test, so they reach it only as a host would deliver them. Gain is measured by
 * rendering a quiet constant signal, and that render also moves the rig on, so the number and
 * order of renders matter even where the result is dropped.
 */
#include "support/Allocations.h"
#include "support/FullPatch.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Korvanth;
using namespace Korvanth::Testing;

namespace
{
/** Low enough to pass below the final compressor's threshold. */
constexpr auto quiet = 0.01f;
// Modulation sources share one numbering, LFOs first and then macros, so the first macro's number
// equals the count of LFOs.
constexpr int block = 512, macro1 = InletDefinitions::lfoCount;

const auto masterVolume = InletMETADefinitions::masterVolumeId;
const auto footerVolume = BindableIds::footerVolume (0);

using Patch = std::function<void (Rig&)>;

juce::MemoryBlock stateOf (const Patch& patch)
{
    Rig rig;
    patch (rig);

    juce::MemoryBlock state;
    rig.processor->getStateInformation (state);
    return state;
}

void restore (Rig& rig, const juce::MemoryBlock& state)
{
    rig.processor->setStateInformation (state.getData(), static_cast<int> (state.getSize()));
}

/** The least and the greatest gain over the next blocks. */
juce::Range<float> gains (Rig& rig, int blocks = 1)
{
    const auto range = rig.render (constant (blocks * block, quiet)).findMinMax (0, 0, blocks * block);
    return { range.getStart() / quiet, range.getEnd() / quiet };
}

// A straight line across the whole cycle, so the output gives away the phase: halfway through, it
// is 0.5.
void drawRamp (Rig& rig, int lfo)
{
    rig.draw (CurveIds::lfo (lfo), { { 0.0f, 1.0f }, { 1.0f, 0.0f } });
}

// The slider's own value goes to 0, so the gain heard comes from the source.
void giveVolumeTo (Rig& rig, int source)
{
    rig.set (footerVolume.value, 0);
    rig.bind (footerVolume.sides[BindableIds::left], source);
}

/** The ways in which a host brings a patch into an instance that has been playing. */
enum class Arrival
{
    beforePrepare,
    afterPrepare,
    amidStoppedBlocks,
    whileNoBlocksCome
};

// The position of the restore among the other calls is what tells the arrivals apart, so the
// branches before and after it must stay in step with the enum.
void bringIn (Rig& rig, const juce::MemoryBlock& state, Arrival arrival)
{
    const auto rest = [&rig]
    {
        const juce::ScopedValueSetter stopped (rig.isPlaying, false);
        // Exact equality is meant: while stopped, the signal passes unchanged, even just after a
        // patch with another gain was restored.
        EXPECT_EQ (gains (rig, 3), juce::Range (1.0f, 1.0f));
    };

    if (arrival == Arrival::afterPrepare)
        rig.prepare();
    else if (arrival == Arrival::amidStoppedBlocks)
        rest();
    else if (arrival == Arrival::whileNoBlocksCome)
        rig.processor->reset();

    restore (rig, state);

    if (arrival == Arrival::beforePrepare)
        rig.prepare();
    else if (arrival == Arrival::amidStoppedBlocks)
        rest();
}
} // namespace

TEST (Start, ThePatchIsInForceFromTheFirstSampleHoweverItArrives)
{
    // Playing starts on beat 5, a quarter of the way through an LFO's cycle.
    const struct
    {
        const char* name;
        Patch patch;
        // Output over input, as in -40 dB on the master: 10^(-40/20) = 0.01.
        float gain;
        // How long the gain must hold. The cases driven by an LFO ask for one block, since their
        // gain moves on with the beat.
        int steadyBlocks = 40;
    } cases[] {
        { "master", [] (Rig& rig) { rig.set (masterVolume, -40); }, 0.01f },
        { "a slot",
          [] (Rig& rig)
          {
              rig.setEffect ({}, EffectKind::utility, 0);
              rig.set (BindableIds::slotSlider ({}, 0).value, 0);
              rig.set (BindableIds::slotSlider ({}, 1).value, 1);
              rig.bind (BindableIds::slotSlider ({}, 0).sides[BindableIds::right], macro1, 0.25f);
          },
          0.25f },
        { "buttons held by a macro",
          [] (Rig& rig)
          {
              rig.setEffect ({ 1, 0 }, EffectKind::saturator, 0);
              rig.setEffect ({ 1, 1 }, EffectKind::delay, 0);
              rig.bind (BindableIds::slotButton ({ 1, 0 }, 0).sides[BindableIds::left], macro1);
              rig.bind (BindableIds::slotButton ({ 1, 1 }, 1).sides[BindableIds::left], macro1);
          },
          1.0f },
        { "a crossfade through a shaping curve",
          [] (Rig& rig)
          {
              const auto side = BindableIds::chainMix().sides[BindableIds::left];
              rig.set (BindableIds::footerVolume (1).value, 0.5f);
              rig.bind (side, macro1);
              // Flat at 0, so the shaped result is the same whatever the macro gives.
              rig.draw (side.curve, { { 0.0f, 0.0f }, { 1.0f, 0.0f } });
          },
          0.5f },
        { "an LFO through all five macros",
          [] (Rig& rig)
          {
              drawRamp (rig, 3);
              giveVolumeTo (rig, macro1);

              for (int macro = 0; macro < InletDefinitions::macroCount; ++macro)
              {
                  rig.set (BindableIds::macro (macro).value, 0);
                  // Each macro reads the next one and the last reads LFO 3, so a single pass in
                  // ascending order would not carry the LFO to the volume within the first block.
                  rig.bind (BindableIds::macro (macro).sides[BindableIds::left], macro < 4 ? macro1 + macro + 1 : 3);
              }
          },
          0.25f, 1 },
        { "an LFO whose rate a macro doubles",
          [] (Rig& rig)
          {
              drawRamp (rig, 0);
              giveVolumeTo (rig, 0);
              // Five beats of a four-beat cycle are 1.25 cycles, phase 0.25; at double rate they
              // are 2.5 cycles, phase 0.5, where the ramp reads 0.5.
              rig.bind (BindableIds::lfoRate (0).sides[BindableIds::left], macro1, 0.2f);
          },
          0.5f, 1 },
    };

    const auto earlier = stateOf (drawAllLfos);
    // One rig serves all cases, so whatever an earlier case leaves behind must not show in a later
    // one.
    Rig rig;
    rig.prepare();

    for (const auto& [name, patch, gain, steadyBlocks] : cases)
    {
        const auto state = stateOf (patch);

        for (const auto arrival :
             { Arrival::beforePrepare, Arrival::afterPrepare, Arrival::amidStoppedBlocks, Arrival::whileNoBlocksCome })
        {
            SCOPED_TRACE (juce::String (name) + ", arrival " + juce::String (static_cast<int> (arrival)));

            // What went before has retriggered the LFO, and driven the compressor.
            bringIn (rig, earlier, Arrival::whileNoBlocksCome);
            auto loud = noise (block, 10.0f);
            juce::MidiBuffer note (juce::MidiMessage::noteOn (1, 0, 1.0f));
            rig.ppqPosition = 0.3;
            rig.processBlock (loud, note);

            bringIn (rig, state, arrival);
            rig.ppqPosition = 5.0;
            const auto heard = gains (rig, steadyBlocks);
            // Checking both the least and the greatest gain catches even a short glide at the
            // start.
            EXPECT_NEAR (heard.getStart(), gain, 1.0e-4);
            EXPECT_NEAR (heard.getEnd(), gain, 1.0e-4);
        }
    }
}

TEST (Start, TakingUpAPatchAllocatesNothing)
{
    Rig rig;
    rig.prepare();
    restore (rig, stateOf (loadFullPatch));

    // The buffers are made, and the state restored, before counting starts, so only the block that
    // takes up the patch is counted.
    auto audio = noise (block, 0.1f);
    juce::MidiBuffer noMidi;
    EXPECT_EQ (countAllocations ([&] { rig.processBlock (audio, noMidi); }), 0);
}

TEST (Start, TheMasterTurnedWhileTheHostIsStoppedDoesNotGlide)
{
    Rig rig;
    rig.prepare();

    // The second time it moves only after the last of the stopped blocks, as automation does.
    for (const auto& [decibels, blocksAfter] : { std::pair { -20.0f, 1 }, { 6.0f, 0 } })
    {
        gains (rig);
        rig.isPlaying = false;
        gains (rig);
        rig.set (masterVolume, decibels);
        // With blocksAfter at 0 this renders nothing, and the change meets the first playing block
        // directly.
        rig.render (silence (blocksAfter * block));
        rig.isPlaying = true;

        const auto heard = gains (rig, 10);
        EXPECT_NEAR (heard.getStart(), juce::Decibels::decibelsToGain (decibels), 1.0e-4);
        EXPECT_NEAR (heard.getEnd(), juce::Decibels::decibelsToGain (decibels), 1.0e-4);
    }
}

TEST (RestoreWhilePlaying, KeepsTheMastersGlideAndTheTransition)
{
    Rig rig;
    rig.prepare();
    gains (rig);

    // Seven blocks until it is read, then 120 of 240 steps.
    restore (rig, stateOf ([] (Rig& source) { source.set (masterVolume, -48); }));
    // One step per block: -48 dB * 120 / 240 = -24 dB. The gain falls throughout, so the least is
    // the latest.
    EXPECT_NEAR (juce::Decibels::gainToDecibels (gains (rig, 127).getStart()), -24.0f, 0.01f);

    restore (rig, stateOf ([] (Rig& source) { source.set (slotCountId (1), 1); }));
    // The master is near -24 dB, and eight more steps of 0.2 dB would still leave about 0.05, so a
    // gain this low comes from the transition.
    EXPECT_LT (gains (rig, 8).getStart(), 1.0e-4f);
}

TEST (RestoreWhilePlaying, LeavesNothingOfTheLastCurveInAnLfoWithoutNodes)
{
    Rig rig;
    drawRamp (rig, 0);
    rig.prepare();
    gains (rig);

    restore (rig, stateOf ([] (Rig&) {}));
    gains (rig, 20);
    EXPECT_NEAR (rig.context().curveOutput[0], 1.0f, 1.0e-6f);
}

TEST (RestoreWhilePlaying, IsNoPressOfTheRetriggerButtonEvenInItsMidst)
{
    const auto pressed = stateOf ([] (Rig& source) { source.set (LfoIds (0).retrigger, 1); });
    const auto released = stateOf ([] (Rig&) {});

    Rig rig;
    rig.prepare();
    rig.ppqPosition = 1.0;
    gains (rig);

    std::atomic<bool> isDone { false };
    // Declared after all that its thread uses, so it is joined before they are destroyed, even
    // when the ASSERT below returns early.
    const std::jthread host (
        [&]
        {
            for (const auto* state : { &pressed, &released, &pressed })
                restore (rig, *state);

            isDone = true;
        });

    for (auto isLast = false; ! isLast;)
    {
        // Read before rendering, so at least one block is rendered after the last restore has
        // finished.
        isLast = isDone;
        rig.ppqPosition = 1.0;
        gains (rig);
        // Beat 1 of 4 is phase 0.25, while a retrigger would put it at 0.
        ASSERT_EQ (rig.context().curvePhase[0], 0.25f);
    }

    // The last state restored holds 1, so going to 0 is a change, and it counts as a press.
    rig.set (LfoIds (0).retrigger, 0);
    gains (rig);
    EXPECT_EQ (rig.context().curvePhase[0], 0.0f) << "a press after it";
}
