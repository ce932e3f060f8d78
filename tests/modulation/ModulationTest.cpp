/*
 * Checks how LFOs and macros move a parameter by listening to the result: a constant signal goes
 * through the processor, and the output divided by the input is the gain. The fixture sets volume
 * to 0 and binds it in full to a rising ramp, so the gain equals the phase of LFO 1 unless a test
 * changes the setup. Host positions are given in quarter notes and held still until the gain has
 * settled. State carries over between calls of gainAt, so the order of calls within a test
 * matters, above all around retriggers.
 */
#include "support/Rig.h"

#include <gtest/gtest.h>

using namespace Korvanth;
using namespace Korvanth::Testing;

namespace
{
// Sources count the LFOs first, then the macros.
constexpr int macro1 = InletDefinitions::lfoCount;

/** Listens to one modulated control: chain A's volume, at 0 and bound in full to LFO 1, a rising ramp. */
struct Modulation : testing::Test
{
    Modulation()
    {
        // Y grows downwards, so going from 1 to 0 is a rise from silence to full gain.
        rig.draw (CurveIds::lfo (0), { { 0.0f, 1.0f }, { 1.0f, 0.0f } });
        rig.set (volume.value, 0);
        rig.bind (volume.sides[BindableIds::left], 0);
    }

    /** The gain that is heard once the host has stood at a position for long enough to settle. */
    float gainAt (double ppq, juce::MidiBuffer midi = {})
    {
        constexpr auto level = 0.1f;
        Audio block;

        for (int i = 0; i < 40; ++i)
        {
            block = constant (rig.blockSize, level);
            rig.ppqPosition = ppq;
            rig.processBlock (block, midi);
            // The notes belong to the first block alone; left in, they would retrigger the LFO in
            // all 40.
            midi.clear();
        }

        return block.getSample (0, rig.blockSize - 1) / level;
    }

    static juce::MidiBuffer noteOn (int note, juce::uint8 velocity = 100)
    {
        return juce::MidiBuffer (juce::MidiMessage::noteOn (7, note, velocity));
    }

    static constexpr auto tolerance = 1.0e-4;

    Rig rig;
    const BindableIds volume = BindableIds::footerVolume (0);
    const LfoIds lfo { 0 };
};
} // namespace

TEST_F (Modulation, TheCycleLengthFollowsRateLockAndTempoMode)
{
    // At 2.3 cycles the phase is 0.3, and so is the gain, if the length is right. Unlocked, the
    // length is 1 / (0.05 + 4.95 * rate^4) + 0.0125, whatever the tempo mode: rate 0 gives
    // 20.0125, and 0.5^4 is the 1/16 in the last case.
    const struct
    {
        float rate;
        int tempoLock, tempoMode;
        double quarterNotes;
    } cases[] {
        { 0.0f, 1, 0, 32.0 },    { 0.4f, 1, 0, 4.0 },
        { 0.999f, 1, 0, 0.125 }, { 1.0f, 1, 0, 0.0625 },
        { 0.6f, 1, 1, 1.5 },     { 0.6f, 1, 2, 1.33 },
        { 0.0f, 0, 1, 20.0125 }, { 0.5f, 0, 0, 1.0 / (0.05 + 4.95 / 16) + 0.0125 },
    };

    rig.prepare();

    for (const auto& [rate, tempoLock, tempoMode, quarterNotes] : cases)
    {
        rig.set (BindableIds::lfoRate (0).value, rate);
        rig.set (lfo.tempoLock, tempoLock);
        rig.set (lfo.tempoMode, tempoMode);
        EXPECT_NEAR (gainAt (2.3 * quarterNotes), 0.3, tolerance) << quarterNotes;
    }
}

TEST_F (Modulation, ABendBowsTheSegmentThatEndsAtItsNode)
{
    rig.draw (CurveIds::lfo (0), { { 0.0f, 1.0f }, { 0.5f, 0.0f, 0.75f }, { 1.0f, 1.0f, 0.75f } });
    rig.prepare();

    // Position 1 is halfway through the first segment of a cycle of 4. A bend of 0.75 means an
    // exponent of 4, so the gain is 6.39 / 53.6, about 0.119. Position 3, halfway down the other
    // side, gives the same by symmetry.
    EXPECT_NEAR (gainAt (1.0), std::expm1 (2.0) / std::expm1 (4.0), tolerance);
    EXPECT_NEAR (gainAt (2.0), 1.0, tolerance);
    EXPECT_NEAR (gainAt (3.0), 1.0 - std::expm1 (-2.0) / std::expm1 (-4.0), tolerance);
}

TEST_F (Modulation, OnlyAnLfosOwnNoteOrItsSwitchRetriggersIt)
{
    rig.prepare();

    // None of these restarts LFO 0: note 1 and note 12 are not its own, and a note-on with
    // velocity 0 counts as a note-off. The phase stays at 1 / 4.
    EXPECT_NEAR (gainAt (1.0, noteOn (1)), 0.25, tolerance);
    EXPECT_NEAR (gainAt (1.0, noteOn (12)), 0.25, tolerance);
    EXPECT_NEAR (gainAt (1.0, noteOn (0, 0)), 0.25, tolerance);
    EXPECT_NEAR (gainAt (1.0, noteOn (0)), 0.0, tolerance);

    rig.set (lfo.midiRetrigger, 0);
    // The note is ignored now, and the phase still counts from the retrigger at 1: (3 - 1) / 4 =
    // 0.5.
    EXPECT_NEAR (gainAt (3.0, noteOn (0)), 0.5, tolerance);

    rig.set (lfo.retrigger, 0.5f);
    EXPECT_NEAR (gainAt (3.0), 0.5, tolerance);

    // A move of the switch to 1 and one back to 0 both restart the LFO. Without a restart the
    // gains would be 0.5 and 0.25.
    for (const auto& [value, ppq] : { std::pair { 1, 3.0 }, { 0, 4.0 } })
    {
        rig.set (lfo.retrigger, value);
        EXPECT_NEAR (gainAt (ppq), 0.0, tolerance);
    }
}

TEST_F (Modulation, AfterARetriggeredCycleOnlyALockedLfoFallsBackOntoTheGrid)
{
    rig.prepare();
    gainAt (1.0, noteOn (0));
    // Stops just before the retriggered cycle ends at 5. After that the locked LFO follows the
    // host again: 6 is 2 into a cycle of 4, so 0.5, where counting on from the retrigger would
    // give 0.25.
    gainAt (4.98);
    EXPECT_NEAR (gainAt (6.0), 0.5, tolerance);

    constexpr auto freeCycle = 20.0125;
    rig.set (lfo.tempoLock, 0);
    rig.set (BindableIds::lfoRate (0).value, 0);
    gainAt (7.0, noteOn (0));
    gainAt (7.0 + 0.99 * freeCycle);
    // Unlocked, the phase goes on from the retrigger at 7, so 1.1 cycles later it is 0.1.
    EXPECT_NEAR (gainAt (7.0 + 1.1 * freeCycle), 0.1, tolerance);
}

TEST_F (Modulation, RewoundToBeforeItsRetriggerOnlyALoopingLfoReturnsToTheGrid)
{
    // 0.17672 is the unlocked rate at the default setting of 0.4: 0.05 + 4.95 * 0.4^4. A one-shot
    // stays at its start when the host jumps back before the retrigger, and so does a loop at a
    // negative position.
    for (const auto& [tempoLock, oneShot, ppq, gain] : { std::tuple { 1, 0, 1.0, 0.25 },
                                                         { 0, 0, 1.0, 1.0 / (1.0 / 0.17672 + 0.0125) },
                                                         { 1, 1, 1.0, 0.0 },
                                                         { 1, 0, -1.0, 0.0 } }) // a count-in
    {
        rig.set (lfo.tempoLock, tempoLock);
        rig.set (lfo.oneShot, oneShot);
        rig.prepare();

        gainAt (33.0, noteOn (0));
        EXPECT_NEAR (gainAt (ppq), gain, tolerance) << tempoLock << oneShot << " at " << ppq;
    }
}

TEST_F (Modulation, AOneShotHoldsItsEndUntilRetriggered)
{
    rig.set (lfo.oneShot, 1);
    rig.prepare();

    EXPECT_NEAR (gainAt (3.9), 0.975, tolerance);
    // The plain phase would be 3.96 / 4 = 0.99; the one-shot already holds its end there, and
    // still does at 5, where a loop would be at 0.25.
    EXPECT_NEAR (gainAt (3.96), 0.9999, tolerance);
    EXPECT_NEAR (gainAt (5.0), 0.9999, tolerance);
    gainAt (5.0, noteOn (0));
    EXPECT_NEAR (gainAt (6.0), 0.25, tolerance);
}

TEST_F (Modulation, BothSidesAddToTheValueAndOnlyAnLfoCanBeBipolar)
{
    rig.set (volume.value, 0.5f);
    rig.bind (volume.sides[BindableIds::left], 0, -0.5f);
    rig.bind (volume.sides[BindableIds::right], macro1, 0.25f);
    rig.set (BindableIds::macro (0).value, 0.8f);
    rig.set (macroWord (0), 0.1f);
    rig.prepare();
    // 0.5 - 0.125 + 0.2 = 0.575.
    EXPECT_NEAR (gainAt (1.0), 0.5 - 0.5 * 0.25 + 0.25 * 0.8, tolerance);

    rig.set (lfo.direction, 1);
    // Bipolar takes 0.5 off the LFO, 0.25 becoming -0.25, but leaves the macro at 0.8: 0.5 + 0.125
    // + 0.2 = 0.825.
    EXPECT_NEAR (gainAt (1.0), 0.5 - 0.5 * (0.25 - 0.5) + 0.25 * 0.8, tolerance);

    rig.set (volume.value, 0.9f);
    // The sum would be 1.225 and is cut to 1.
    EXPECT_NEAR (gainAt (1.0), 1.0, tolerance);
}

TEST_F (Modulation, AMacroPassesOnWhatItIsBoundToAndIndex17IsSilent)
{
    rig.set (BindableIds::macro (4).value, 0.1f);
    rig.bind (BindableIds::macro (4).sides[BindableIds::right], 0, 0.5f);
    rig.bind (volume.sides[BindableIds::left], macro1 + 4);
    // Macro index 4 is source 16, so 17 is the next number up; bound in full, it must add nothing
    // to 0.35.
    rig.bind (volume.sides[BindableIds::right], 17);
    rig.prepare();

    EXPECT_NEAR (gainAt (2.0), 0.1 + 0.5 * 0.5, tolerance);
}

TEST_F (Modulation, AShapingCurveActsOnceItHasTwoNodesAndBeforeTheBipolarShift)
{
    const auto& curve = volume.sides[BindableIds::left].curve;
    const auto shaped = std::expm1 (-4.0 * 0.5) / std::expm1 (-4.0);

    // One node makes no curve, so the LFO's 0.5 passes unchanged.
    rig.draw (curve, { { 0.0f, 0.3f } });
    rig.prepare();
    EXPECT_NEAR (gainAt (2.0), 0.5, tolerance);

    rig.draw (curve, { { 0.0f, 1.0f }, { 1.0f, 0.0f, 0.25f } });
    rig.prepare();
    EXPECT_NEAR (gainAt (2.0), shaped, tolerance);

    rig.set (lfo.direction, 1);
    // Shaping comes first, 0.5 to about 0.881, and the shift then gives 0.381. Shifted first, the
    // curve would be given 0 instead.
    EXPECT_NEAR (gainAt (2.0), shaped - 0.5, tolerance);
}

TEST_F (Modulation, ASliderNoticesANewSourceInEverySeventeenthBlockAndAButtonAtOnce)
{
    const auto sliderIds = BindableIds::slotSlider ({}, 4), buttonIds = BindableIds::slotButton ({}, 0);
    BindableSliderProcessor slider (sliderIds);
    BindableButtonProcessor button (buttonIds);
    slider.prepare (rig.state());
    button.prepare (rig.state());

    // Bound after prepare, so the new source has to be found while blocks are running.
    rig.bind (sliderIds.sides[BindableIds::left], macro1);
    rig.bind (buttonIds.sides[BindableIds::right], macro1);

    for (int block = 1; block <= 17; ++block)
    {
        // The source alternates around the button's threshold, where 0.5 is on and 0.499 off, so a
        // button that lagged one block would fail.
        const auto source = block % 2 == 1 ? 0.5f : 0.499f;
        rig.context().macroValue[0] = source;
        slider.updateModulation (rig.context());
        button.updateModulation (rig.context());

        EXPECT_EQ (slider.getModulatedValue(), block == 17 ? source : 0.0f) << block;
        EXPECT_EQ (button.isOn(), source == 0.5f) << block;
    }
}

TEST_F (Modulation, NodesOutOfOrderLeaveNothingBehindOnceMended)
{
    rig.draw (CurveIds::lfo (0), { { 0.0f, 1.0f }, { 0.001f, 0.0f, 1.0f } });

    // Puts further nodes at x = 0, behind the second one at 0.001, which breaks the rising order.
    for (int node = 2; node < 40; ++node)
        rig.set (CurveIds::lfo (0).node (node).x, 0);

    rig.prepare();
    gainAt (0.0);
    EXPECT_TRUE (std::isfinite (gainAt (3.0)));

    // The same rig plays on, so anything not finite left over from the broken curve would spoil
    // this gain: 3 / 4 = 0.75.
    rig.draw (CurveIds::lfo (0), { { 0.0f, 1.0f }, { 1.0f, 0.0f } });
    EXPECT_NEAR (gainAt (3.0), 0.75, tolerance);
}
