#pragma once

#include "engines/saturator/Oversampler.h"
#include "engines/saturator/Shapers.h"

namespace Korvanth
{
/** A shaper at two or four times the sample rate, between a treble boost and a treble cut. */
class SaturatorCore
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset (float drive) noexcept;

    /** In 0..1. The drive moves there in steps, one for each sub-block. */
    void setDrive (float drive) noexcept { driveSmoother.setTargetValue (drive); }

    /** The latency of the oversampling is not compensated. */
    void process (StereoBlock block, Shaper shaper, bool fourTimes) noexcept;

private:
    static constexpr int subBlockCount = 256;

    void shape (StereoBlock block, StereoBlock oversampled, Shaper shaper) noexcept;

    juce::SmoothedValue<float> driveSmoother;
    juce::dsp::FirstOrderTPTFilter<float> preEmphasis, deEmphasis;
    Oversampler oversampler2x { 1 }, oversampler4x { 2 };
    juce::dsp::Limiter<float> limiter;
};
} // namespace Korvanth
