#pragma once

namespace Korvanth
{
/** The filter's variants, in the order of its selector. */
enum class FilterType
{
    // CascadeFilterKernel
    lowPass6,
    lowPass12,
    lowPass24,
    lowPass48,
    bandPass12,
    bandPass24,
    bandPass48,
    highPass6,
    highPass12,
    highPass24,
    highPass48,
    stateVariableLowPass,
    stateVariableBandPass,
    stateVariableHighPass,
    ladderLowPass,
    ladderBandPass,
    ladderHighPass,

    // ShelfFilterKernel
    lowShelf,
    highShelf,
    peak,
    notch,
    butterworthLowPass,
    butterworthHighPass,
    butterworthBandPass,

    // ComboFilterKernel
    lowHigh6,
    lowHigh12,
    lowBand,
    lowPeak,
    lowNotch,
    highBand,
    highPeak,
    highNotch,
    bandPeak,
    bandNotch,
    peakPeak,
    peakNotch,
    notchNotch,
    lowBandHigh12,
    lowBandHigh24,
    lowPeakHigh12,
    lowPeakHigh24,
    lowNotchHigh12,
    lowNotchHigh24,
    bandPeakNotch12,
    bandPeakNotch24
};

constexpr bool isStateVariable (FilterType type) noexcept
{
    return type >= FilterType::stateVariableLowPass && type <= FilterType::stateVariableHighPass;
}

constexpr bool isLadder (FilterType type) noexcept
{
    return type >= FilterType::ladderLowPass && type <= FilterType::ladderHighPass;
}

/** The numbers from which a kernel makes its coefficients. */
struct FilterSettings
{
    FilterType type = FilterType::lowPass6;

    /** In Hz, 20..21000. */
    float cutoff = 12500.0f;

    /** In 0..1. */
    float resonance = 0.707f;

    /** In 0..1: the ladder's drive, the gain of a shelf or peak, or how far a combination's sections lie apart. */
    float amount = 0.5f;
};
} // namespace Korvanth
