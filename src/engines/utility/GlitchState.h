#pragma once

#include "engines/kit/Blocks.h"
#include "engines/kit/SampleRing.h"

namespace Korvanth
{
/** A delay whose time follows a modulation source. Where the source jumps, the delay jumps and fades in anew. */
class GlitchState
{
public:
    struct Source
    {
        float value = 0.0f;       // 0..1
        float cycleLength = 0.0f; // quarter notes; 0 for a macro
    };

    void prepare (double newSampleRate);
    void reset() noexcept;

    /** Once a block, heard or not. Without a source, the glitch passes its input on. */
    void update (std::optional<Source> source) noexcept;

    void process (StereoBlock block) noexcept;

private:
    float sampleRate = InletDefinitions::defaultSampleRate;
    bool isBound = false;
    float span = 0.0f; // samples of delay for a source at 1
    std::optional<float> previousValue;

    juce::SmoothedValue<float> delayGlide, gate;
    StereoRing delayLine;
};
} // namespace Korvanth
