#pragma once

#include "engines/kit/Blocks.h"

namespace Korvanth
{
/** Oversampling with the half-band FIR filters of juce::dsp::Oversampling at its maximum quality, and with its
    output. That class shifts a filter's whole memory for every sample; this one computes a run of samples at a time.
*/
class Oversampler
{
public:
    /** Each stage doubles the sample rate. */
    explicit Oversampler (int stageCount);

    void prepare (size_t maximumBlockSize);
    void reset() noexcept;

    /** The block at the high rate, to be changed in place. */
    StereoBlock processSamplesUp (StereoBlock block) noexcept;

    /** Writes the result back into a block of the same length as before. */
    void processSamplesDown (StereoBlock block) noexcept;

private:
    /** A half-band low-pass as its two phases at the low rate: a symmetric filter, and a plain delay. */
    class HalfBandFilter
    {
    public:
        HalfBandFilter (float transitionWidth, float stopBandDb);

        void prepare (size_t maximumBlockSize);
        void reset() noexcept;
        void interpolate (StereoBlock input, StereoBlock output) noexcept;
        void decimate (StereoBlock input, StereoBlock output) noexcept;

    private:
        /** The next samples of the symmetric phase. They may reach past the block, into the buffers' padding. */
        static constexpr size_t runLength = 4;
        std::array<float, runLength> filterRun (const float* oldest) const noexcept;

        /** Moves the end of a block to the front of its buffer, as the past of the next. */
        void keepHistory (float* buffer, size_t blockLength) const noexcept;

        /** The first half of the symmetric phase. */
        std::vector<float> taps;
        float centreTap = 0.0f;
        size_t historyLength = 0;

        /** Each channel holds its history and then the block. */
        juce::AudioBuffer<float> evenSamples, oddSamples;
    };

    struct Stage
    {
        StereoBlock highRateBlock (size_t length) noexcept { return StereoBlock (buffer).getSubBlock (0, length); }

        HalfBandFilter up, down;
        juce::AudioBuffer<float> buffer;
    };

    std::vector<Stage> stages;
};
} // namespace Korvanth
