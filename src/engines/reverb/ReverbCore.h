#pragma once

#include "engines/kit/Stages.h"
#include "engines/reverb/ReverbNetwork.h"

namespace Korvanth
{
/** The reverb's sound: band limits, a little of JUCE's reverb, a comb in one model, the network, and the damping. */
class ReverbCore
{
public:
    /** Each in 0..1. */
    struct Settings
    {
        float size = 0.0f;
        float damping = 0.0f;
        float decay = 0.0f;
    };

    /** What a model's size and decay controls span: the room in milliseconds, and the decay in seconds. */
    struct Spans
    {
        InletDefinitions::Range roomMs, decaySeconds;
    };

    static const Spans& spansOf (int modelIndex) noexcept;

    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Falls silent, with the room and the decay already at these settings. */
    void reset (int modelIndex, Settings newSettings) noexcept;

    void setRandomSeed (juce::int64 seed) noexcept { network.setRandomSeed (seed); }

    /** Loads a model and empties the network, unless the model is the one in use. */
    void selectModel (int modelIndex) noexcept;

    /** Once a block, ahead of process. It works from the settings of the last block. */
    void updateSettings() noexcept;

    void process (StereoBlock block, Settings newSettings) noexcept;

private:
    void loadModel (int modelIndex) noexcept;
    void applyComb (StereoBlock block) noexcept;

    int model = 0;
    Settings settings;
    float sampleRate = InletDefinitions::defaultSampleRate;

    juce::dsp::FirstOrderTPTFilter<float> highPass, lowPass, dampingFilter;
    ReverbStage juceReverb;
    MixStage reverbMixer;
    StereoRing combLine;
    ReverbNetwork network;
};
} // namespace Korvanth
