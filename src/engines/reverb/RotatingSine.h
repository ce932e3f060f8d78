#pragma once

#include <cmath>
#include <complex>
#include <numbers>

namespace Korvanth
{
/** A sine oscillator that turns a point round the unit circle: four multiplications a sample in place of a sine. */
class RotatingSine
{
public:
    /** The frequency divided by the sample rate. Call it now and then: it also puts the point back on the circle. */
    void setIncrement (double newIncrement) noexcept
    {
        if (newIncrement != increment)
        {
            increment = newIncrement;
            step = std::polar (1.0, 2.0 * std::numbers::pi * increment);
        }

        // One step of Newton's method for 1 / |point|, which is all but 1.
        const auto correction = 1.5 - 0.5 * (cosine * cosine + sine * sine);
        cosine *= correction;
        sine *= correction;
    }

    void restart() noexcept
    {
        cosine = 1.0;
        sine = 0.0;
    }

    double getAndAdvance() noexcept
    {
        const auto sample = sine;
        sine = sample * step.real() + cosine * step.imag();
        cosine = cosine * step.real() - sample * step.imag();
        return sample;
    }

private:
    double cosine = 1.0, sine = 0.0;
    double increment = 0.0;
    std::complex<double> step = 1.0;
};
} // namespace Korvanth
