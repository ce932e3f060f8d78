#pragma once

#include "engines/kit/Blocks.h"
#include "engines/kit/SampleRing.h"

namespace Korvanth
{
/** The bitcrusher's sound: a quantiser, a sample-and-hold, then a short delay, a low-pass or both. */
class DecimatorKernel
{
public:
    /** Each in 0..1. Warp is the mesh's width and the low-pass's resonance. */
    struct Settings
    {
        float rate = 0.0f;
        float warp = 0.5f;
    };

    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset (float warp) noexcept;
    void setRandomSeed (juce::int64 seed) noexcept { random.setSeed (seed); }

    /** Aims the mesh's delays at the warp of the last block. */
    void updateMeshTargets() noexcept;

    void process (StereoBlock block, int variant, Settings newSettings) noexcept;

private:
    void randomStepQuantise (StereoBlock block) noexcept;
    void randomEighthQuantise (StereoBlock block) noexcept;
    float nextRandomGain (float& counter, float interval, float limit) noexcept;

    template <typename IsDue>
    void hold (StereoBlock block, IsDue&& isDue) noexcept;
    bool stepPlain (float holdLength) noexcept;
    bool stepSaw (float holdLength) noexcept;
    bool stepTriangle (float holdLength) noexcept;

    void applyWideDelay (StereoBlock block) noexcept;
    void applyMeshDelay (StereoBlock block) noexcept;
    void applyLowPass (StereoBlock block) noexcept;

    Settings settings;
    float sampleRate = InletDefinitions::defaultSampleRate;

    juce::Random random;
    float randomGain = 0.0f;
    float stepDrawCounter = 0.0f, eighthDrawCounter = 0.0f;

    float heldLeft = 0.0f, heldRight = 0.0f;
    int period = 0; // counts samples in the plain shape; is the hold's present length in the swept ones
    int stepCounter = 0;
    bool rising = true;

    StereoRing delayLine;
    juce::SmoothedValue<float> meshDelayLeft, meshDelayRight; // samples
    juce::dsp::StateVariableTPTFilter<float> lowPass;
};
} // namespace Korvanth
