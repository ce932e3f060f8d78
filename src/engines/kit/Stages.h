#pragma once

#include "engines/kit/Blocks.h"

/*  JUCE's gain, panner, mixer and reverb as the plug-in uses them: each is handed its setting with the block, glides
    to a new one, and after reset stands at the one given there.
*/
namespace Korvanth
{
/** A linear gain. */
class GainStage
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec, double rampSeconds = InletDefinitions::gainRampSeconds);
    void reset (float gainFactor) noexcept;
    void process (StereoBlock block, float gainFactor) noexcept;

private:
    juce::dsp::Gain<float> gain;
};

/** A panner: 0 is left, 1 is right. */
class PanStage
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec, juce::dsp::PannerRule rule = InletDefinitions::enginePannerRule);
    void reset (float panControl) noexcept;
    void process (StereoBlock block, float panControl) noexcept;

private:
    juce::dsp::Panner<float> panner;
};

/** A dry/wet mixer: 0 is dry, 1 is wet. */
class MixStage
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec,
                  juce::dsp::DryWetMixingRule rule = InletDefinitions::linearMixingRule);
    void reset (float wetProportion) noexcept;
    void pushDry (StereoBlock block) noexcept { mixer.pushDrySamples (block); }
    void mixWet (StereoBlock block, float wetProportion) noexcept;

private:
    juce::dsp::DryWetMixer<float> mixer;
};

/** JUCE's own reverb. */
class ReverbStage
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset (const juce::Reverb::Parameters& parameters) noexcept;
    void process (StereoBlock block, const juce::Reverb::Parameters& parameters) noexcept;

private:
    juce::dsp::ProcessSpec preparedSpec {};
    juce::dsp::Reverb reverb;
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
