/*
 * Tests the oscillator's waveforms sample by sample: first their bare shapes, then the corrections
 * that round off jumps and corners, then running at a set frequency. Most values come through
 * valueAt, which builds a fresh oscillator at a given phase, so no state passes from one reading
 * to the next.
 */
#include "engines/kit/PolyBlepOscillator.h"

#include "engines/Analysis.h"

#include <gtest/gtest.h>

namespace Korvanth::Testing
{
namespace
{
using enum PolyBlepOscillator::Waveform;
constexpr auto pi = std::numbers::pi;

// Phase and increment are in cycles. An increment of 0 leaves no width for the corrections and
// gives the bare waveform.
double valueAt (PolyBlepOscillator::Waveform waveform, double phase, double increment)
{
    return PolyBlepOscillator { .waveform = waveform, .increment = increment, .pulseWidth = 0.4, .phase = phase }
        .getSample();
}
} // namespace

TEST (PolyBlepOscillator, EachWaveformHasItsShape)
{
    const auto root = std::sqrt (0.5);
    // The rectified sine has its crest at 1/4 of the cycle and its mean of 4 / pi removed. The
    // points at 1/8 and 3/8 lie near the crest, those at 5/8 and 7/8 far from it.
    const auto near = 2.0 * std::sin (3.0 * pi / 8.0) - 4.0 / pi, far = 2.0 * std::sin (pi / 8.0) - 4.0 / pi;

    // At 1/8, 3/8, 5/8 and 7/8 of the cycle.
    const std::pair<PolyBlepOscillator::Waveform, std::array<double, 4>> shapes[] {
        { sine, { root, root, -root, -root } },
        { cosine, { root, -root, -root, root } },
        { triangle, { 0.5, 0.5, -0.5, -0.5 } },
        { square, { 1.0, 1.0, -1.0, -1.0 } },
        { rectangle, { 1.2, 1.2, -0.8, -0.8 } },
        { sawtooth, { 0.25, 0.75, -0.75, -0.25 } },
        { ramp, { 0.75, 0.25, -0.25, -0.75 } },
        { modifiedTriangle, { 0.625, 5.0 / 12.0, -5.0 / 12.0, -0.625 } },
        { modifiedSquare, { 0.0, 0.0, 0.0, 0.0 } },
        { halfWaveRectifiedSine, { 2.0 * root - 2.0 / pi, 2.0 * root - 2.0 / pi, -2.0 / pi, -2.0 / pi } },
        { fullWaveRectifiedSine, { near, near, far, far } },
        { triangularPulse, { 0.35, 0.35, -0.4, -0.4 } },
        { trapezoidFixed, { 1.0, 1.0, -1.0, -1.0 } },
        { trapezoidVariable, { 5.0 / 6.0, 5.0 / 6.0, -5.0 / 6.0, -5.0 / 6.0 } },
    };

    for (const auto& [waveform, values] : shapes)
        for (auto phase = 0.125; const auto value : values)
            EXPECT_NEAR (valueAt (waveform, std::exchange (phase, phase + 0.25), 0.0), value, 1.0e-12)
                << static_cast<int> (waveform);

    // The modified square is zero at all four points above, so its two plateaus need readings of
    // their own.
    EXPECT_EQ (valueAt (modifiedSquare, 0.25, 0.0), 1.0);
    EXPECT_EQ (valueAt (modifiedSquare, 0.75, 0.0), -1.0);
}

TEST (PolyBlepOscillator, TheCorrectionsSmoothEachWaveformOverOneSampleEitherSide)
{
    constexpr auto increment = 0.004;
    constexpr auto slices = 400;

    // Sine and cosine come before triangle in the enumeration and are left out, as they have no
    // jumps or corners to correct.
    for (auto index = static_cast<int> (triangle); index <= static_cast<int> (trapezoidVariable); ++index)
    {
        const auto waveform = static_cast<PolyBlepOscillator::Waveform> (index);
        auto worst = 0.0;

        for (auto phase = 0.0003; phase < 1.0; phase += 0.001)
        {
            auto smoothed = 0.0;

            // The reference is the bare waveform averaged under a triangle reaching one sample to
            // either side. The weights add up to 400 x 400, which is divided out below, and the
            // added 1 keeps fmod's argument positive at the start of the cycle.
            for (auto slice = -slices; slice <= slices; ++slice)
                smoothed += (slices - std::abs (slice))
                            * valueAt (waveform, std::fmod (phase + 1.0 + increment * slice / slices, 1.0), 0.0);

            worst = std::max (worst, std::abs (valueAt (waveform, phase, increment) - smoothed / (slices * slices)));
        }

        // A jump is found only to within a slice; an uncorrected corner would be off by 0.002 or more.
        const auto hasJumps = (waveform >= square && waveform <= ramp) || waveform == modifiedSquare;
        // The heaviest slice weighs 400 / 160000 = 0.0025, so a jump of 2 placed one slice off
        // costs up to 0.005.
        EXPECT_LT (worst, hasJumps ? 0.005 : 0.0003) << index;
    }
}

TEST (PolyBlepOscillator, RunsAtItsFrequencyAndTurnsIntoASineAtAQuarterOfTheSampleRate)
{
    PolyBlepOscillator oscillator { .sampleRate = 48000.0, .amplitude = 0.5 };
    oscillator.setFrequency (1234.0);
    std::vector<float> signal (4800);
    std::ranges::generate (signal, [&] { return static_cast<float> (oscillator.getAndAdvance()); });

    EXPECT_NEAR (Analysis::toneLevel (signal, 1234.0, 48000.0), 0.5, 1.0e-4);
    // 4800 samples hold 123.4 cycles, and the phase keeps the fraction.
    EXPECT_NEAR (oscillator.phase, 0.4, 1.0e-9);
    EXPECT_NEAR (valueAt (sawtooth, 0.25, 0.25), 1.0, 1.0e-12);
    // Just below a quarter of the rate the sawtooth is back. Its jump at 0.5 is corrected from
    // 0.2501 on, so phase 0.25 still reads the bare 0.5.
    EXPECT_NEAR (valueAt (sawtooth, 0.25, 0.2499), 0.5, 1.0e-12);
}
} // namespace Korvanth::Testing
