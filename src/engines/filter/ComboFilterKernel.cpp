/*
 * Turns the filter settings into a list of section designs and hands it to the section chain.
 * Voicing first derives the shared Qs, gain and neighbouring frequencies. Depending on the type,
 * pairOf then gives two sections, or tripleOf three, or six when it is called twice.
 */
#include "engines/filter/ComboFilterKernel.h"

#include "engines/kit/Frequencies.h"

namespace Korvanth
{
namespace
{
using enum SectionShape;

/** The settings as the combinations use them. */
struct Voicing
{
    // Members are initialised in the order of their declaration, and q, lowQ, highQ and gain build
    // on earlier ones, so the fields must keep their order. pairOf also unpacks them by position.
    // lowQ and highQ are about 0.39 and 1.18 times q.
    explicit Voicing (const FilterSettings& settings) noexcept
        : cutoff (settings.cutoff),
          resonance (settings.resonance),
          amount (settings.amount),
          q (0.75f * InletDefinitions::qRangeWide.convertFrom0to1 (resonance)),
          lowQ (q * juce::MathConstants<float>::pi / 8.0f),
          highQ (3.0f * lowQ),
          gain (InletDefinitions::factorRangeFour.convertFrom0to1 (amount))
    {
    }

    /** A frequency so many times the cutoff above or below the cutoff. */
    float above (float share) const noexcept { return clampToAudible (cutoff + share * cutoff); }
    // With a cutoff of 1000 Hz, a share of 0.35 gives 650 Hz here and 1350 Hz from above. Shares
    // can exceed 1, where the result before clamping is negative.
    float below (float share) const noexcept { return above (-share); }

    float cutoff, resonance, amount, q, lowQ, highQ, gain;
};

using Pair = std::array<SectionDesign, 2>;

/** In the order of FilterType, from lowHigh6. */
Pair pairOf (FilterType type, const Voicing& v) noexcept
{
    const auto [cutoff, resonance, amount, q, lowQ, highQ, gain] = v;
    // Runs from 0.95 of the cutoff at zero amount down to 0.45 at full.
    const auto beneath = v.below (0.5f * amount + 0.05f);

    // clang-format off
    const Pair pairs[] {
        {{ { firstOrderLowPass, v.above (0.55f * resonance + 0.35f) },
           { firstOrderHighPass, v.below (0.6f * resonance + 0.35f) } }},                    // LH 6
        {{ { lowPass, v.above (0.55f * amount + 0.35f), q },
           { highPass, v.below (0.55f * amount + 0.35f), q } }},                             // LH 12
        {{ { lowPass, cutoff, q },              { bandPass, cutoff, q } }},                  // LB 12
        {{ { lowPass, cutoff, q },              { peak, cutoff, 0.75f * q, gain } }},        // LP 12
        {{ { lowPass, cutoff, q },              { notch, cutoff, q } }},                     // LN 12
        {{ { highPass, cutoff, q },             { bandPass, cutoff, q } }},                  // HB 12
        {{ { peak, cutoff, q, gain },           { highPass, cutoff, 0.75f * q } }},          // HP 12
        {{ { highPass, cutoff, q },             { notch, cutoff, q } }},                     // HN 12
        {{ { bandPass, cutoff, q },             { peak, cutoff, q, 0.5f * gain + 0.25f } }}, // BP 12
        {{ { bandPass, cutoff, q },             { notch, beneath, q } }},                    // BN 12
        {{ { peak, cutoff, lowQ + 2.0f, gain }, { peak, beneath, highQ + 2.0f, gain } }},    // PP 12
        {{ { peak, cutoff, q, gain },           { notch, beneath, q } }},                    // PN 12
        {{ { notch, cutoff, lowQ },             { notch, v.below (0.5f * amount + 0.55f), highQ } }}, // NN 12
    };
    // clang-format on

    return pairs[static_cast<int> (type) - static_cast<int> (FilterType::lowHigh6)];
}

using Triple = std::array<SectionDesign, 3>;

/** A 24 dB type runs two triples, which differ in the Q that they start from. */
Triple tripleOf (FilterType type, const Voicing& v, float baseQ) noexcept
{
    // A middle section framed by a low-pass above the cutoff and a high-pass below it, which the
    // amount moves apart. With a spread of 0.25 and a cutoff of 1000 Hz, they go from 1750 and 450
    // Hz to 2000 and 200 Hz.
    const auto between = [&v] (SectionShape middle, float spread, float q, float gain = 1.0f) -> Triple
    {
        return { { { lowPass, v.above (spread * v.amount + 0.75f), q },
                   { middle, v.cutoff, q, gain },
                   { highPass, v.below (spread * v.amount + 0.55f), q } } };
    };

    // Here the amount sets the Q and the resonance the gain.
    const auto stacked = [&v] (float addedQ, float addedGain) -> Triple
    {
        const auto q = v.gain + addedQ;
        return {
            { { bandPass, v.cutoff, q }, { peak, v.cutoff, q, 0.75f * v.q + addedGain }, { notch, v.cutoff, q } }
        };
    };

    if (type == FilterType::lowBandHigh12 || type == FilterType::lowBandHigh24)
        return between (bandPass, 0.5f, 0.25f * baseQ + 0.65f);

    if (type == FilterType::lowPeakHigh12)
        return between (peak, 0.25f, 0.25f * baseQ + 0.65f, 0.5f * v.gain + 0.25f);

    if (type == FilterType::lowPeakHigh24)
        return between (peak, 0.25f, 0.1f * baseQ + 0.85f, 0.2f * v.gain + 0.5f);

    if (type == FilterType::lowNotchHigh12 || type == FilterType::lowNotchHigh24)
        return between (notch, 0.25f, 0.35f * baseQ + 0.8f);

    return type == FilterType::bandPeakNotch12 ? stacked (0.001f, 0.75f) : stacked (0.01f, 1.75f);
}

constexpr bool hasTwoTriples (FilterType type) noexcept
{
    return type == FilterType::lowBandHigh24 || type == FilterType::lowPeakHigh24 || type == FilterType::lowNotchHigh24
           || type == FilterType::bandPeakNotch24;
}
} // namespace

void ComboFilterKernel::updateCoefficients (const FilterSettings& settings) noexcept
{
    const Voicing voicing (settings);

    // Relies on the order of FilterType: the pairs run from lowHigh6 up to lowBandHigh12. An
    // earlier type would give pairOf a negative index.
    if (settings.type < FilterType::lowBandHigh12)
    {
        const auto pair = pairOf (settings.type, voicing);
        sections.design ({ pair[0], pair[1] });
    }
    else if (hasTwoTriples (settings.type))
    {
        // The two triples split the resonance into a low and a high Q, much as the 24 dB cascade
        // does with its two stages.
        const auto first = tripleOf (settings.type, voicing, voicing.lowQ);
        const auto second = tripleOf (settings.type, voicing, voicing.highQ);
        sections.design ({ first[0], first[1], first[2], second[0], second[1], second[2] });
    }
    else
    {
        const auto triple = tripleOf (settings.type, voicing, voicing.q);
        sections.design ({ triple[0], triple[1], triple[2] });
    }
}
} // namespace Korvanth
