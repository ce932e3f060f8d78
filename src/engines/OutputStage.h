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

    void prepare (const juce::dsp::ProcessSpec& spec,
                  juce::dsp::DryWetMixingRule mixingRule = InletDefinitions::linearMixingRule,
                  double gainRampSeconds = InletDefinitions::gainRampSeconds)
    {
        gain.prepare (spec, gainRampSeconds);
        panner.prepare (spec);
        mixer.prepare (spec, mixingRule);
    }

    void reset (Levels levels) noexcept
    {
        gain.reset (levels.gain);
        panner.reset (levels.pan);
        mixer.reset (levels.mix);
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
