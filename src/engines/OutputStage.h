#pragma once

#include "engines/kit/Stages.h"

namespace Korvanth
{
/** The usual end of an engine: gain, then pan, then the mix with the engine's input. */
class OutputStage
{
public:
    /** Each in 0..1. */
    struct Levels
    {
        float gain = 1.0f;
        float pan = 0.5f;
        float mix = 1.0f;
    };

    void prepare (const juce::dsp::ProcessSpec& spec, Levels levels,
                  juce::dsp::DryWetMixingRule mixingRule = InletDefinitions::linearMixingRule,
                  double gainRampSeconds = InletDefinitions::gainRampSeconds)
    {
        gain.prepare (spec, levels.gain, gainRampSeconds);
        panner.prepare (spec, levels.pan);
        mixer.prepare (spec, levels.mix, mixingRule);
    }

    /** Call with the engine's input, before the engine changes it. */
    void pushDry (StereoBlock block) noexcept { mixer.pushDry (block); }

    void process (StereoBlock block, Levels levels) noexcept
    {
        gain.process (block, levels.gain);
        panner.process (block, levels.pan);
        mixer.mixWet (block, levels.mix);
    }

private:
    GainStage gain;
    PanStage panner;
    MixStage mixer;
};
} // namespace Korvanth
