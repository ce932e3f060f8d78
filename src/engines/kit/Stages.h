#pragma once

#include "engines/kit/Blocks.h"

/*  JUCE's gain, panner and mixer as the plug-in uses them: each is driven by one control in 0..1, glides to a new
    value, and after prepare stands at the value given there.
*/
namespace Korvanth
{
/** A linear gain. */
class GainStage
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec, float gainFactor,
                  double rampSeconds = InletDefinitions::gainRampSeconds);
    void process (StereoBlock block, float gainFactor) noexcept;

private:
    juce::dsp::Gain<float> gain;
};

/** A panner: 0 is left, 1 is right. */
class PanStage
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec, float panControl,
                  juce::dsp::PannerRule rule = InletDefinitions::enginePannerRule);
    void process (StereoBlock block, float panControl) noexcept;

private:
    juce::dsp::Panner<float> panner;
};

/** A dry/wet mixer: 0 is dry, 1 is wet. */
class MixStage
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec, float wetProportion,
                  juce::dsp::DryWetMixingRule rule = InletDefinitions::linearMixingRule);
    void pushDry (StereoBlock block) noexcept { mixer.pushDrySamples (block); }
    void mixWet (StereoBlock block, float wetProportion) noexcept;

private:
    juce::dsp::DryWetMixer<float> mixer;
};

struct CompressorSettings
{
    float thresholdDb, ratio, attackMs, releaseMs;
};

void prepareCompressor (juce::dsp::Compressor<float>& compressor, const juce::dsp::ProcessSpec& spec,
                        CompressorSettings settings);

/** The fixed compressor that ends the audio road: 2:1 above -3 dB. */
void prepareSafetyCompressor (juce::dsp::Compressor<float>& compressor, const juce::dsp::ProcessSpec& spec);
} // namespace Korvanth
