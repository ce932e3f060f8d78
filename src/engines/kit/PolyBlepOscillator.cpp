/*
 * Computes the oscillator's current sample from its phase, step and width, without changing any of
 * them. Each waveform is first drawn with its sharp jumps and corners, then a short polynomial is
 * added within one phase step on either side of each. A jump takes blep, a corner takes blamp
 * scaled by dt and half the change of slope. Since nothing is remembered between samples, the
 * fields may change at any time.
 */
#include "engines/kit/PolyBlepOscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Korvanth
{
namespace
{
constexpr double pi = std::numbers::pi;
constexpr double twoPi = 2.0 * pi;
// From this step on, even the second harmonic would reach half the sample rate, so only the sine
// is left. Below it, corrections half a cycle apart cannot overlap.
constexpr double sineOnlyIncrement = 0.25;
constexpr double narrowestWidth = 0.0001;
constexpr double widestWidth = 0.9999;

double frac (double x) noexcept
{
    // The cast cuts towards zero, so a negative value would stay negative. Callers therefore add a
    // whole cycle before they subtract, as in t + 1 - p.
    return x - static_cast<double> (static_cast<long long> (x));
}

double naiveTriangle (double phase) noexcept
{
    const auto y = 4.0 * phase;
    return y >= 3.0 ? y - 4.0 : (y > 1.0 ? 2.0 - y : y);
}

/** The waveforms at phase t, for a phase step of dt. */
struct Shapes
{
    double t, dt;

    /** The correction of a jump at phase 0. */
    double blep (double u) const noexcept
    {
        // Fits a jump from -1 up to 1. Just before it the correction nears 1, at it -1, so both
        // sides meet at 0. A downward jump subtracts it.
        if (u < dt)
        {
            const auto x = u / dt - 1.0;
            return -x * x;
        }

        if (u > 1.0 - dt)
        {
            const auto x = (u - 1.0) / dt + 1.0;
            return x * x;
        }

        return 0.0;
    }

    /** The correction of a corner at phase 0. */
    double blamp (double u) const noexcept
    {
        // Peaks at 1/3 on the corner and fades to 0 one step away. It is added where the slope
        // increases and subtracted where it decreases.
        if (u < dt)
        {
            const auto x = u / dt - 1.0;
            return -x * x * x / 3.0;
        }

        if (u > 1.0 - dt)
        {
            const auto x = (u - 1.0) / dt + 1.0;
            return x * x * x / 3.0;
        }

        return 0.0;
    }

    /** A corner and the opposite one half a cycle away. */
    double cornerPair (double u) const noexcept { return blamp (u) - blamp (frac (u + 0.5)); }

    double square (double rise, double fall) const noexcept
    {
        return (rise < 0.5 ? 1.0 : -1.0) + blep (rise) - blep (fall);
    }

    // The slope changes by 8 per cycle at each corner, from -4 to 4 or back, and half of that
    // gives the factor 4.
    double triangle() const noexcept { return naiveTriangle (t) + 4.0 * dt * cornerPair (frac (t + 0.25)); }

    double rectangle (double p) const noexcept
    {
        // Taking off 2p centres the wave on zero: a width of 0.25 gives 1.5 for a quarter of the
        // cycle and -0.5 for the rest.
        return (t < p ? 2.0 : 0.0) - 2.0 * p + blep (t) - blep (frac (t + 1.0 - p));
    }

    double sawtooth (double u) const noexcept { return 2.0 * u - 1.0 - blep (u); }

    double modifiedTriangle (double p) const noexcept
    {
        // Keeps both divisions below away from zero. A width of 0.5 gives the plain triangle.
        const auto q = std::clamp (p, narrowestWidth, widestWidth);
        const auto v = 2.0 * t;
        const auto base = v >= 2.0 - q ? (v - 2.0) / q : (v >= q ? 1.0 - (v - q) / (1.0 - q) : v / q);

        return base + dt / (q - q * q) * (blamp (frac (t + q / 2.0)) - blamp (frac (t + 1.0 - q / 2.0)));
    }

    double modifiedSquare (double p) const noexcept
    {
        const auto shift = (p - 0.5) / 4.0;
        const auto rise = frac (t + 0.875 + shift);
        const auto fall = frac (t + 0.375 + shift);
        const auto offset = (1.0 - p) / 2.0;

        // The mean of two squares, the second shifted by up to half a cycle. At width 1 they
        // coincide; at 0 they are opposite and cancel to silence.
        return 0.5 * (square (rise, fall) + square (frac (rise + offset), frac (fall + offset)));
    }

    double halfWaveRectifiedSine() const noexcept
    {
        return (t < 0.5 ? 2.0 * std::sin (twoPi * t) : 0.0) - 2.0 / pi
               + twoPi * dt * (blamp (t) + blamp (frac (t + 0.5)));
    }

    double fullWaveRectifiedSine() const noexcept
    {
        const auto u = frac (t + 0.25);
        return 2.0 * std::sin (pi * u) - 4.0 / pi + twoPi * dt * blamp (u);
    }

    double triangularPulse (double p) const noexcept
    {
        // A pulse without width is silent, and the divisions by p below could not be made.
        if (p <= 0.0)
            return -p;

        const auto u = frac (t + 0.75 + p / 2.0);
        const auto base = u >= p ? -p : (2.0 * u >= p ? 4.0 - 4.0 * u / p - p : 4.0 * u / p - p);

        return base + 2.0 * dt / p * (blamp (u) - 2.0 * blamp (frac (u + 1.0 - p / 2.0)) + blamp (frac (u + 1.0 - p)));
    }

    /** A triangle clipped so that its flat parts take this share of the cycle. */
    double trapezoid (double flatShare) const noexcept
    {
        // The steeper triangle is clipped at -1 and 1: a share of 0.5 doubles the slope, and each
        // flat part lasts a quarter of the cycle. A share of 1 would divide by zero, so the
        // variable trapezoid is held just below it.
        const auto slope = 1.0 / (1.0 - flatShare);
        const auto corners =
            cornerPair (frac (t + 0.25 - flatShare / 4.0)) + cornerPair (frac (t + 0.25 + flatShare / 4.0));

        return std::clamp (slope * naiveTriangle (t), -1.0, 1.0) + 2.0 * slope * dt * corners;
    }
};

double unscaledSample (const PolyBlepOscillator& oscillator) noexcept
{
    using enum PolyBlepOscillator::Waveform;

    const auto t = oscillator.phase;
    const auto p = oscillator.pulseWidth;
    const Shapes shapes { t, oscillator.increment };

    switch (oscillator.increment >= sineOnlyIncrement ? sine : oscillator.waveform)
    {
        case sine: return std::sin (twoPi * t);
        case cosine: return std::cos (twoPi * t);
        case triangle: return shapes.triangle();
        case square: return shapes.square (t, frac (t + 0.5));
        case rectangle: return shapes.rectangle (p);
        case sawtooth: return shapes.sawtooth (frac (t + 0.5));
        case ramp: return -shapes.sawtooth (frac (t));
        case modifiedTriangle: return shapes.modifiedTriangle (p);
        case modifiedSquare: return shapes.modifiedSquare (p);
        case halfWaveRectifiedSine: return shapes.halfWaveRectifiedSine();
        case fullWaveRectifiedSine: return shapes.fullWaveRectifiedSine();
        case triangularPulse: return shapes.triangularPulse (p);
        case trapezoidFixed: return shapes.trapezoid (0.5);
        case trapezoidVariable: return shapes.trapezoid (std::min (p, widestWidth));
    }

    return 0.0;
}
} // namespace

double PolyBlepOscillator::getSample() const noexcept
{
    return amplitude * unscaledSample (*this);
}
} // namespace Korvanth
