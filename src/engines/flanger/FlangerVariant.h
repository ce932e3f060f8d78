#pragma once

namespace Korvanth
{
/** What sets one of the flanger's 34 variants apart. */
struct FlangerVariant
{
    /** Which kernel runs it. */
    enum class Family
    {
        phaser,
        comb,
        flanger
    };

    enum class Tone
    {
        unfiltered,
        lowPass,
        highPass
    };

    /** By the index of the selector. */
    static const FlangerVariant& of (int type) noexcept;

    bool operator== (const FlangerVariant&) const = default;

    Family family = Family::phaser;

    /** Phasers: the number of all-pass stages, and whether ladders first cut notches at the odd harmonics. */
    int stages = 0;
    bool notched = false;

    /** Combs and flangers: a short delay whose input is subtracted from the output. */
    bool negative = false;

    /** Combs: a much longer delay, and a right channel that lags behind the left. */
    bool extended = false;
    bool wide = false;

    /** Flangers: an oscillator moves the delay. */
    bool swept = false;

    Tone tone = Tone::unfiltered;
};

/** The controls of the flanger's kernels, each in 0..1. */
struct FlangerControls
{
    /** The phaser's frequency; the delay or the depth of its sweep, and with it the tone filter's cutoff. */
    float sweep = 0.0f;
    float feedback = 0.0f;

    /** The tone filter's resonance, and the rate of the sweep. */
    float amount = 0.0f;
};
} // namespace Korvanth
