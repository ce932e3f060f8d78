/*
 * Runs each sample through optional notches, then a feedback subtraction, then a chain of all-pass
 * stages whose result is kept for the next sample's feedback. Prepare comes first, as configure
 * needs the sample rate, and configure must follow a reset before audio runs, because it finishes
 * resetting the ladders.
 */
#include "engines/flanger/PhaserKernel.h"

#include "engines/kit/Frequencies.h"

namespace Korvanth
{
void PhaserKernel::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;

    for (auto& stage : allPass)
    {
        stage.setType (juce::dsp::FirstOrderTPTFilterType::allpass);
        stage.prepare (spec);
    }

    for (auto& ladder : ladders)
    {
        ladder.setMode (juce::dsp::LadderFilterMode::BPF24);
        ladder.prepare (spec);
    }
}

void PhaserKernel::reset() noexcept
{
    lastOutput = {};
    // The ladders are not reset here but in the next configure, once they have their new tuning.
    tunedLadders = 0;

    for (auto& stage : allPass)
        stage.reset();
}

void PhaserKernel::configure (const FlangerVariant& variant, const FlangerControls& controls) noexcept
{
    const auto frequency = cutoffFrequency (controls.sweep);

    activeStages = static_cast<size_t> (variant.stages);
    activeLadders = variant.notched ? activeStages / 2 : 0;
    feedbackGain = InletDefinitions::narrowUnitRange.convertFrom0to1 (controls.feedback);

    for (size_t i = 0; i < activeStages; ++i)
        allPass[i].setCutoffFrequency (limitFilterFrequency (frequency, sampleRate));

    // A ladder is stable at any frequency, so the harmonics need no limit.
    for (size_t i = 0; i < activeLadders; ++i)
    {
        // The ladders sit at the odd multiples: a variant of 8 stages has 4, at 1, 3, 5 and 7
        // times the frequency.
        ladders[i].setCutoffFrequencyHz (static_cast<float> (2 * i + 1) * frequency);
        ladders[i].setResonance (0.5f * controls.feedback + 0.15f);
    }

    // A ladder that runs for the first time has no earlier tuning to glide from.
    while (tunedLadders < activeLadders)
        ladders[tunedLadders++].reset();
}

float PhaserKernel::processSample (size_t channel, float input) noexcept
{
    auto sample = input;

    for (size_t i = 0; i < activeLadders; ++i)
    {
        ladders[i].updateSmoothers();
        // Each ladder hears the plain input, not what the one before it left, so the bands are cut
        // side by side.
        sample -= ladders[i].processSample (input, channel);
    }

    sample -= feedbackGain * lastOutput[channel];

    for (size_t i = 0; i < activeStages; ++i)
        sample = allPass[i].processSample (static_cast<int> (channel), sample);

    return lastOutput[channel] = sample;
}

void PhaserKernel::process (StereoBlock block) noexcept
{
    processFrames (block, [this] (size_t channel, float input) { return processSample (channel, input); });

    // JUCE's filter does this itself when it processes whole blocks, but not sample by sample, as
    // here.
    for (size_t i = 0; i < activeStages; ++i)
        allPass[i].snapToZero();
}
} // namespace Korvanth
