#pragma once

namespace Korvanth
{
/** A band-limited oscillator: polynomial corrections round off the jumps and corners of its waveforms.

    Its user sets the fields directly, as often as it likes.
*/
struct PolyBlepOscillator
{
    enum class Waveform
    {
        sine,
        cosine,
        triangle,
        square,
        rectangle,
        sawtooth,
        ramp,
        modifiedTriangle,
        modifiedSquare,
        halfWaveRectifiedSine,
        fullWaveRectifiedSine,
        triangularPulse,
        trapezoidFixed,
        trapezoidVariable
    };

    void setFrequency (double hertz) noexcept { increment = hertz / sampleRate; }

    /** The value at the current phase. From a quarter of the sample rate upwards every waveform is a sine. */
    double getSample() const noexcept;

    void advance() noexcept
    {
        phase += increment;

        if (phase >= 1.0 || phase <= -1.0)
            phase -= static_cast<double> (static_cast<long long> (phase));
    }

    double getAndAdvance() noexcept
    {
        const auto sample = getSample();
        advance();
        return sample;
    }

    Waveform waveform = Waveform::sine;
    double sampleRate = 44100.0;

    /** The phase step per sample: the frequency divided by the sample rate. */
    double increment = 20.0;
    double amplitude = 1.0;

    /** In 0..1. Shapes the rectangle, the modified waveforms, the triangular pulse and the variable trapezoid. */
    double pulseWidth = 0.0;

    /** In 0..1. */
    double phase = 0.0;
};
} // namespace Korvanth
