#pragma once

#include "engines/flanger/FlangerVariant.h"
#include "engines/kit/Frames.h"

namespace Korvanth
{
/** The phasers: a chain of all-pass stages with negative feedback around it. */
class PhaserKernel
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset() noexcept;

    /** A new variant resets nothing. */
    void configure (const FlangerVariant& variant, const FlangerControls& controls) noexcept;

    void process (StereoBlock block) noexcept;
    float processSample (size_t channel, float input) noexcept;

private:
    // These limits must cover the largest variants in the table, since configure does not check
    // them: 32 stages, and 8 ladders for the 16 stages of PN16.
    static constexpr size_t maxStages = 32;
    static constexpr size_t maxLadders = 8;

    // JUCE keeps these two methods protected. They are opened here so that the ladders can run one
    // sample at a time, inside the phaser's own loop.
    struct Ladder : juce::dsp::LadderFilter<float>
    {
        using LadderFilter::processSample;
        using LadderFilter::updateSmoothers;
    };

    double sampleRate = InletDefinitions::defaultSampleRate;
    // The ladders below tunedLadders have been reset since the last reset of the kernel. The
    // number only grows until then.
    size_t activeStages = 0, activeLadders = 0, tunedLadders = 0;
    float feedbackGain = 0.0f;
    StereoFrame lastOutput {};
    std::array<juce::dsp::FirstOrderTPTFilter<float>, maxStages> allPass;
    std::array<Ladder, maxLadders> ladders;
};
} // namespace Korvanth
