#pragma once

#include "engines/kit/Stages.h"
#include "engines/utility/FrequencyShifter.h"
#include "engines/utility/GlitchState.h"
#include "engines/utility/LatchState.h"

namespace Korvanth
{
/** The utility's six modes. Each keeps its state while another plays. */
class UtilityCore
{
public:
    /** In the order of the mode list. */
    enum class Mode
    {
        volume,
        pan,
        stereoizer,
        frequencyShifter,
        latch,
        glitch
    };

    void prepare (const juce::dsp::ProcessSpec& spec);

    /** The value, in 0..1, is the mode's one control. */
    void reset (float value) noexcept;

    /** The latch and the glitch take no notice of the mono switch. */
    void process (StereoBlock block, Mode mode, float value, bool isMono) noexcept;

    /** These two are to be updated in every block, whatever the mode. */
    LatchState latch;
    GlitchState glitch;

private:
    void applyVolume (StereoBlock block, float volume) noexcept;
    void applyStereoizer (StereoBlock block, float width) noexcept;

    GainStage gain;
    juce::dsp::Compressor<float> compressor;
    PanStage panner;

    StereoRing stereoDelay;
    float leftDelay = 0.0f, rightDelay = 0.0f; // samples
    MixStage widthMixer;

    FrequencyShifter shifter;
};
} // namespace Korvanth
