#pragma once

#include <algorithm>

namespace Korvanth
{
constexpr float clamp01 (float value) noexcept
{
    return std::clamp (value, 0.0f, 1.0f);
}

constexpr float clampBipolar (float value) noexcept
{
    return std::clamp (value, -1.0f, 1.0f);
}

/** Keeps a filter's frequency below the Nyquist frequency, where the filter would blow up. */
constexpr float limitFilterFrequency (float hertz, double sampleRate) noexcept
{
    return std::min (hertz, static_cast<float> (0.49 * sampleRate));
}
} // namespace Korvanth
