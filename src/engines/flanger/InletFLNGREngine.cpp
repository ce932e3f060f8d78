/*
 * Sends each block through the one kernel that the selected variant calls for. The block is first
 * stored as the dry signal, then loses its bass, runs through the kernel in place and ends in the
 * output stage. The variant is looked up afresh for each block, and the two kernels not chosen
 * keep their state untouched.
 */
#include "engines/flanger/InletFLNGREngine.h"

#include "engines/kit/Frequencies.h"

namespace Korvanth
{
namespace
{
constexpr float inputHighPassHz = 225.0f;
constexpr float greatestFeedback = 0.95f;
} // namespace

InletFLNGREngine::InletFLNGREngine (SlotAddress address, SlotControls& slotControls)
    : EffectEngine (EffectKind::flanger, address, slotControls)
{
}

void InletFLNGREngine::prepareToPlay (const juce::dsp::ProcessSpec& spec)
{
    inputFilter.prepare (spec);
    inputFilter.setType (juce::dsp::FirstOrderTPTFilterType::highpass);
    inputFilter.setCutoffFrequency (limitFilterFrequency (inputHighPassHz, spec.sampleRate));

    phaser.prepare (spec);
    comb.prepare (spec);
    flanger.prepare (spec);
    output.prepare (spec);
}

void InletFLNGREngine::reset (const Transport&) noexcept
{
    inputFilter.reset();
    phaser.reset();
    comb.reset();
    flanger.reset();
    output.reset (controls.lastLevels());
}

void InletFLNGREngine::updateParameters (const Transport&, ModulationContext& context) noexcept
{
    followSelector (context);
    controls.updateSliders (context);
}

void InletFLNGREngine::process (StereoBlock block) noexcept
{
    const auto& type = FlangerVariant::of (modeIndex());

    const auto run = [&] (auto& kernel, float feedbackOffset)
    {
        // The factor keeps the feedback of phasers and flangers below 1: S02 at 0.5 gives 0.475,
        // and at 1 gives 0.95. Combs add their own offset to that.
        kernel.configure (type, { .sweep = controls.S01.getModulatedValue(),
                                  .feedback = greatestFeedback * controls.S02.getModulatedValue() + feedbackOffset,
                                  .amount = controls.S05.getModulatedValue() });
        kernel.process (block);
    };

    // This must come before the high-pass, which works in place, or the dry signal would lose its
    // bass too.
    output.pushDry (block);
    processInPlace (inputFilter, block);

    switch (type.family)
    {
        case FlangerVariant::Family::phaser: run (phaser, 0.0f); break;
        case FlangerVariant::Family::comb: run (comb, CombKernel::feedbackOffset); break;
        case FlangerVariant::Family::flanger: run (flanger, 0.0f); break;
    }

    output.process (block, controls.nextLevels());
}
} // namespace Korvanth
