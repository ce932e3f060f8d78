#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <span>

/*  Measurements of a signal, for the engines' tests. */
namespace Korvanth::Analysis
{
using Signal = std::span<const float>;

/** The signal's spectrum at one frequency. Of an impulse response, this is the frequency response. */
inline std::complex<double> spectrumAt (Signal signal, double hertz, double sampleRate)
{
    const auto step = std::polar (1.0, -2.0 * std::numbers::pi * hertz / sampleRate);
    std::complex<double> sum, turn = 1.0;

    for (const double sample : signal)
    {
        sum += sample * turn;
        turn *= step;
    }

    return sum;
}

/** The amplitude of a steady tone in the signal. A Hann window keeps the other tones out. */
inline double toneLevel (Signal signal, double hertz, double sampleRate)
{
    constexpr auto twoPi = 2.0 * std::numbers::pi;
    const auto length = static_cast<double> (signal.size());
    std::complex<double> sum;

    for (size_t i = 0; i < signal.size(); ++i)
    {
        const auto n = static_cast<double> (i);
        const auto window = 1.0 - std::cos (twoPi * n / length);
        sum += window * static_cast<double> (signal[i]) * std::polar (1.0, -twoPi * hertz * n / sampleRate);
    }

    return 2.0 * std::abs (sum) / length;
}

/** The index of the sample of the greatest magnitude. */
inline int peakPosition (Signal signal)
{
    const auto peak =
        std::max_element (signal.begin(), signal.end(), [] (float a, float b) { return std::abs (a) < std::abs (b); });
    return static_cast<int> (peak - signal.begin());
}

inline float peakLevel (Signal signal)
{
    return signal.empty() ? 0.0f : std::abs (signal[static_cast<size_t> (peakPosition (signal))]);
}

inline double rmsLevel (Signal signal)
{
    auto energy = 0.0;

    for (const double sample : signal)
        energy += sample * sample;

    return std::sqrt (energy / static_cast<double> (signal.size()));
}

/** The greatest difference between two signals of one length; not a number if either holds one. */
inline float largestDifference (Signal first, Signal second)
{
    auto largest = 0.0f;

    for (size_t i = 0; i < first.size() && ! std::isnan (largest); ++i)
        largest = std::max (std::abs (first[i] - second[i]), largest);

    return largest;
}

inline double decibels (double gain)
{
    return 20.0 * std::log10 (gain);
}
} // namespace Korvanth::Analysis
