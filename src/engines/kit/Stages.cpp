/*
 * Wraps JUCE's processors so that a setting arrives with each block. A reset first sets the new
 * target and then resets the processor, which makes its glide jump there; the other way round, the
 * next block would still glide from the old setting. Each stage must be prepared before it is
 * reset or processed.
 */
#include "engines/kit/Stages.h"

#include "core/Limits.h"

namespace Korvanth
{
namespace
{
float toPan (float panControl) noexcept
{
    // Clamped twice: the control before the conversion, the result after it, as JUCE's panner
    // accepts only -1..1.
    return clampBipolar (InletDefinitions::panRange.convertFrom0to1 (clamp01 (panControl)));
}
} // namespace

void GainStage::prepare (const juce::dsp::ProcessSpec& spec, double rampSeconds)
{
    gain.setRampDurationSeconds (rampSeconds);
    gain.prepare (spec);
}

void GainStage::reset (float gainFactor) noexcept
{
    gain.setGainLinear (gainFactor);
    gain.reset();
}

void GainStage::process (StereoBlock block, float gainFactor) noexcept
{
    gain.setGainLinear (gainFactor);

    // The target is set above, so a new gain already counts as smoothing here. Once the glide is
    // over, one multiplication of the whole block gives the same result for less work.
    if (gain.isSmoothing())
        processInPlace (gain, block);
    else
        block.multiplyBy (gain.getGainLinear());
}

void PanStage::prepare (const juce::dsp::ProcessSpec& spec, juce::dsp::PannerRule rule)
{
    panner.setRule (rule);
    panner.prepare (spec);
}

void PanStage::reset (float panControl) noexcept
{
    panner.setPan (toPan (panControl));
    panner.reset();
}

void PanStage::process (StereoBlock block, float panControl) noexcept
{
    panner.setPan (toPan (panControl));
    processInPlace (panner, block);
}

void MixStage::prepare (const juce::dsp::ProcessSpec& spec, juce::dsp::DryWetMixingRule rule)
{
    mixer.setMixingRule (rule);
    mixer.prepare (spec);
}

void MixStage::reset (float wetProportion) noexcept
{
    mixer.setWetMixProportion (clamp01 (wetProportion));
    mixer.reset();
}

void MixStage::mixWet (StereoBlock block, float wetProportion) noexcept
{
    mixer.setWetMixProportion (clamp01 (wetProportion));
    // Blends with the dry samples last pushed, so pushDry must come first, with a block of the
    // same length.
    mixer.mixWetSamples (block);
}

void ReverbStage::prepare (const juce::dsp::ProcessSpec& spec)
{
    // Kept for reset, which has to prepare the reverb again.
    preparedSpec = spec;
    reverb.prepare (spec);
}

void ReverbStage::reset (const juce::Reverb::Parameters& parameters) noexcept
{
    // Only preparing ends its glides. At an unchanged rate that allocates nothing.
    reverb.setParameters (parameters);
    reverb.prepare (preparedSpec);
}

void ReverbStage::process (StereoBlock block, const juce::Reverb::Parameters& parameters) noexcept
{
    reverb.setParameters (parameters);
    processInPlace (reverb, block);
}

void prepareCompressor (juce::dsp::Compressor<float>& compressor, const juce::dsp::ProcessSpec& spec,
                        CompressorSettings settings)
{
    compressor.setThreshold (settings.thresholdDb);
    compressor.setRatio (settings.ratio);
    compressor.setAttack (settings.attackMs);
    compressor.setRelease (settings.releaseMs);
    // Coming last, this works out the attack and release for the new sample rate and clears the
    // envelope.
    compressor.prepare (spec);
}

void prepareSafetyCompressor (juce::dsp::Compressor<float>& compressor, const juce::dsp::ProcessSpec& spec)
{
    // A steady level of 3 dB, 6 dB above the threshold, comes out 3 dB above it, at 0 dB.
    prepareCompressor (compressor, spec, { .thresholdDb = -3.0f, .ratio = 2.0f, .attackMs = 0.0f, .releaseMs = 50.0f });
}
} // namespace Korvanth
