/*
 * Applies the master volume and clips the result. The volume glides in decibels, one step per
 * process call, and is turned into a linear gain at each step. settle jumps to the parameter,
 * while updateParameters only sets a new target.
 */
#include "processor/MasterProcessor.h"

#include "core/InletMETADefinitions.h"

namespace Korvanth
{
void MasterProcessor::addParameters (ParameterList& list)
{
    // The lowest setting is not silence: -64 dB is still a gain of about 0.0006.
    list.addFloat (InletMETADefinitions::masterVolumeId, "Master Volume", { -64.0f, 24.0f }, 0.0f);
}

void MasterProcessor::prepare (ParameterState& state, const juce::dsp::ProcessSpec& spec)
{
    // At 48 kHz this makes 240 steps, which take about 2.6 seconds with blocks of 512 samples.
    constexpr auto glideSeconds = 0.005;
    constexpr auto gainRampSeconds = 0.01;

    volumeValue = state[InletMETADefinitions::masterVolumeId];

    // Its length is counted in samples but it steps once a block, so the volume glides for seconds.
    volumeDb.reset (spec.sampleRate, glideSeconds);
    gain.prepare (spec, gainRampSeconds);
}

void MasterProcessor::settle() noexcept
{
    reloadCounter.reset();
    volumeDb.setCurrentAndTargetValue (volumeValue.get());
    gain.reset (juce::Decibels::decibelsToGain (volumeDb.getCurrentValue()));
}

void MasterProcessor::updateParameters() noexcept
{
    if (reloadCounter.advanceAndCheckDue())
        volumeDb.setTargetValue (volumeValue.get());
}

void MasterProcessor::process (StereoBlock block) noexcept
{
    gain.process (block, juce::Decibels::decibelsToGain (volumeDb.getNextValue()));
    // The volume can add up to 24 dB, a gain of about 15.8, so the block is clipped before it goes
    // on.
    clipBlock (block);
}
} // namespace Korvanth
