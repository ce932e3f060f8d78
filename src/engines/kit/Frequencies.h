#pragma once

#include "core/InletDefinitions.h"
#include "core/Limits.h"

namespace Korvanth
{
constexpr float clampToAudible (float hertz) noexcept
{
    return std::clamp (hertz, InletDefinitions::minFrequencyHz, InletDefinitions::maxFrequencyHz);
}

/** The frequency for which a cutoff control stands: 20 Hz at 0, 21 kHz at 1. */
inline float cutoffFrequency (float control) noexcept
{
    return clampToAudible (InletDefinitions::frequencyRange.convertFrom0to1 (clamp01 (control)));
}
} // namespace Korvanth
