#pragma once

#include <cmath>
#include <complex>
#include <numbers>

namespace Korvanth::Analysis
{
using Complex = std::complex<double>;

/** The frequency for which a cutoff control stands. */
inline double hertzOf (double control)
{
    return 20.0 * std::pow (1050.0, control);
}

/** A control's value in a range that is flat around its middle, like those of the resonances. */
inline double easedValue (double start, double end, double control)
{
    const auto distance = 2.0 * control - 1.0;
    return start + (end - start) * (1.0 + distance * std::abs (distance)) / 2.0;
}

/** The responses of the analogue filters at one frequency, warped as the bilinear transform warps them. */
struct Prototypes
{
    Complex s (double corner) const
    {
        const auto warp = [this] (double f) { return std::tan (std::numbers::pi * f / sampleRate); };
        return { 0.0, warp (hertz) / warp (corner) };
    }

    Complex delay (double samples) const
    {
        return std::polar (1.0, -2.0 * std::numbers::pi * hertz * samples / sampleRate);
    }

    Complex low (double f) const { return 1.0 / (s (f) + 1.0); }
    Complex high (double f) const { return s (f) * low (f); }
    Complex low (double f, double q) const { return 1.0 / (s (f) * s (f) + s (f) / q + 1.0); }
    Complex high (double f, double q) const { return s (f) * s (f) * low (f, q); }
    Complex band (double f, double q) const { return s (f) / q * low (f, q); }
    Complex notch (double f, double q) const { return 1.0 - band (f, q); }

    Complex peak (double f, double q, double gain) const
    {
        return low (f, q * std::sqrt (gain)) / low (f, q / std::sqrt (gain));
    }

    Complex lowShelf (double f, double q, double gain) const
    {
        const auto a = std::sqrt (gain);
        const auto middle = std::sqrt (a) / q * s (f);
        return a * (s (f) * s (f) + middle + a) / (a * s (f) * s (f) + middle + 1.0);
    }

    /** JUCE's ladder for a small signal: four one-pole stages in a loop, tapped after so many high-pass stages. */
    Complex ladder (double f, double resonance, double drive, int highPassStages) const
    {
        const auto saturationSlope = std::tanh (5.0 / 127.0) * 127.0 / 5.0;
        const auto gainOf = [&] (double d) { return saturationSlope * d * (0.6103 * std::pow (d, -2.642) + 0.3903); };
        const auto pole = std::exp (-2.0 * std::numbers::pi * f / sampleRate);
        const auto stage = (1.0 - pole) * (1.0 + 0.3 * delay (1)) / 1.3 / (1.0 - pole * delay (1));
        const auto k = 4.0 * (0.1 + 0.9 * resonance);
        const auto input = gainOf (drive) * (1.0 + (highPassStages == 4 ? 0.0 : 0.5 * k));

        return 1.2 * input * std::pow (stage, 4 - highPassStages) * std::pow (1.0 - stage, highPassStages)
               / (1.0 + k * gainOf (0.04 * drive + 0.96) * delay (1) * std::pow (stage, 4));
    }

    double hertz;
    double sampleRate = 48000.0;
};
} // namespace Korvanth::Analysis
