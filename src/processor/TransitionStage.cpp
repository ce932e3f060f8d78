/*
 * Steps through idle, fading out and fading in, driven by the request flag in the shared context.
 * process applies the ramps and moves them on, then updateState reads how far they have come, so a
 * new state is first heard in the next block. The acknowledge flag goes up once the fade-out is
 * nearly done.
 */
#include "processor/TransitionStage.h"

namespace Korvanth
{
namespace
{
constexpr auto fadeOutSeconds = 0.08;
constexpr auto fadeInSeconds = 0.24f;
constexpr auto fadedOutLevel = 0.025f;
constexpr auto fadedInLevel = 0.99f;
constexpr auto closedCutoffHz = 50.0f;
constexpr auto cutoffSpanHz = 17000.0f;
} // namespace

void TransitionStage::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    fadeOut.reset (sampleRate, fadeOutSeconds);
    fadeIn.reset (sampleRate, fadeInSeconds);
    closingFilter.setCutoffFrequency (closedCutoffHz); // the last cutoff may be too high for the new rate
    closingFilter.prepare (spec);
}

void TransitionStage::reset() noexcept
{
    closingFilter.reset();
    state = State::idle;
}

void TransitionStage::process (StereoBlock block) noexcept
{
    if (state == State::fadingOut)
    {
        // Set once a block from the ramp's value at its start: halfway, 0.5 * 17000 + 50 gives
        // 8550 Hz.
        closingFilter.setCutoffFrequency (
            limitFilterFrequency (fadeOut.getCurrentValue() * cutoffSpanHz + closedCutoffHz, sampleRate));
        processInPlace (closingFilter, block);
        block.multiplyBy (fadeOut);
    }

    if (state != State::idle)
        block.multiplyBy (fadeIn);
}

void TransitionStage::updateState (ModulationContext& context) noexcept
{
    if (state == State::idle && context.transitionRequest)
    {
        state = State::fadingOut;
        restartRamps();
    }
    else if (state == State::fadingOut && fadeOut.getCurrentValue() < fadedOutLevel)
    {
        state = State::fadingIn;
        context.transitionAcknowledge = true;
    }
    else if (state == State::fadingIn && fadeIn.getCurrentValue() > fadedInLevel)
    {
        state = State::idle;
        // Both flags fall together, so the request just served cannot start another transition.
        context.transitionRequest = context.transitionAcknowledge = false;
    }
}

void TransitionStage::restartRamps() noexcept
{
    fadeOut.setCurrentAndTargetValue (1.0f);
    fadeOut.setTargetValue (0.0f);
    fadeIn.setCurrentAndTargetValue (0.0f);
    fadeIn.setTargetValue (1.0f);
}
} // namespace Korvanth
