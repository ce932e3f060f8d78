/*
 * Saturates a block in place: treble boost, oversampling, shaper, the way back down, treble cut,
 * then a limiter for rectifying shapers and a final clip for all. Only the shaper runs at the high
 * rate. The drive is a target set between blocks, and the shaper approaches it in steps while the
 * block is processed. Prepare sets the filters and buffer sizes, and reset clears their memories
 * and puts the drive at its value without a glide.
 */
#include "engines/saturator/SaturatorCore.h"

#include "core/Limits.h"
#include "engines/kit/Frames.h"

namespace Korvanth
{
namespace
{
/** How much of what lies above a frequency is added to the signal. */
struct Emphasis
{
    float hertz, share;
};

// A share of the high-passed signal is added, so the lows keep their level while the far treble is
// scaled by 1 + 0.5 = 1.5 ahead of the shaper and by 1 - 0.25 = 0.75 after it, 1.125 in all.
constexpr Emphasis boost { 10000.0f, 0.5f }, cut { 15000.0f, -0.25f };

constexpr float limiterThresholdDb = -0.03f, limiterReleaseMs = 50.0f;

void prepareEmphasis (juce::dsp::FirstOrderTPTFilter<float>& filter, const juce::dsp::ProcessSpec& spec,
                      Emphasis emphasis)
{
    filter.prepare (spec);
    filter.setType (juce::dsp::FirstOrderTPTFilterType::highpass);
    filter.setCutoffFrequency (limitFilterFrequency (emphasis.hertz, spec.sampleRate));
}

void emphasise (juce::dsp::FirstOrderTPTFilter<float>& filter, StereoBlock block, Emphasis emphasis) noexcept
{
    processFrames (block, [&] (size_t channel, float x)
                   { return x + emphasis.share * filter.processSample (static_cast<int> (channel), x); });
}
} // namespace

void SaturatorCore::prepare (const juce::dsp::ProcessSpec& spec)
{
    // The ramp is counted in sub-blocks and not in samples, as shape draws one value for each.
    driveSmoother.reset (subBlockCount);

    prepareEmphasis (preEmphasis, spec, boost);
    prepareEmphasis (deEmphasis, spec, cut);
    oversampler2x.prepare (spec.maximumBlockSize);
    oversampler4x.prepare (spec.maximumBlockSize);

    limiter.setThreshold (limiterThresholdDb);
    limiter.setRelease (limiterReleaseMs);
    limiter.prepare (spec);
}

void SaturatorCore::reset (float drive) noexcept
{
    driveSmoother.setCurrentAndTargetValue (drive);
    preEmphasis.reset();
    deEmphasis.reset();
    // Both are cleared, as the next block may choose either.
    oversampler2x.reset();
    oversampler4x.reset();
    limiter.reset();
}

void SaturatorCore::process (StereoBlock block, Shaper shaper, bool fourTimes) noexcept
{
    auto& oversampler = fourTimes ? oversampler4x : oversampler2x;

    emphasise (preEmphasis, block, boost);
    shape (block, oversampler.processSamplesUp (block), shaper);
    oversampler.processSamplesDown (block);
    emphasise (deEmphasis, block, cut);

    if (isRectifier (shaper))
        processInPlace (limiter, block);

    clipBlock (block);
}

void SaturatorCore::shape (StereoBlock block, StereoBlock oversampled, Shaper shaper) noexcept
{
    // A drive at rest needs no splitting, so the whole block takes one call.
    if (! driveSmoother.isSmoothing())
        return shapeBlock (oversampled, shaper, driveSmoother.getTargetValue());

    // Only the drive differs between the sub-blocks, so everything around the shaper runs over the whole block.
    const auto factor = oversampled.getNumSamples() / block.getNumSamples();
    // Counts oversampled samples: at four times the rate, a sub-block of 2 samples covers 8 here.
    size_t start = 0;

    forEachSubBlock (block, subBlockCount,
                     [&] (StereoBlock subBlock)
                     {
                         const auto length = subBlock.getNumSamples() * factor;
                         shapeBlock (oversampled.getSubBlock (start, length), shaper, driveSmoother.getNextValue());
                         start += length;
                     });
}
} // namespace Korvanth
