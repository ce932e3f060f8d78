/*
 * Feeds a slot's drive, mode and oversampling switch to the saturator core and mixes the result
 * with the dry signal. The dry copy is taken first, since the core overwrites the block. The mode
 * index is cast straight to a Shaper, so both have to keep the same order.
 */
#include "engines/saturator/InletSaturatorEngine.h"

namespace Korvanth
{
InletSaturatorEngine::InletSaturatorEngine (SlotAddress address, SlotControls& slotControls)
    : EffectEngine (EffectKind::saturator, address, slotControls)
{
}

void InletSaturatorEngine::prepareToPlay (const juce::dsp::ProcessSpec& spec)
{
    core.prepare (spec);
    output.prepare (spec, InletDefinitions::sin3dBMixingRule);
}

void InletSaturatorEngine::reset (const Transport&) noexcept
{
    oversamplingOn = controls.B01.isOn();
    core.reset (controls.S01.modulatedValue());
    output.reset (controls.lastLevels());
}

void InletSaturatorEngine::updateParameters (const Transport&, ModulationContext& context) noexcept
{
    for (auto* slider : { &controls.S01, &controls.S03, &controls.S04, &controls.S06 })
        slider->updateModulation (context);

    controls.B01.updateModulation (context);
    core.setDrive (controls.S01.getModulatedValue());

    followSelector (context);
    // Each oversampler remembers only what it has processed itself, so the flag that process reads
    // goes through a transition and is not assigned here.
    context.changeThroughTransition (oversamplingOn, controls.B01.isOn());
}

void InletSaturatorEngine::process (StereoBlock block) noexcept
{
    output.pushDry (block);
    core.process (block, static_cast<Shaper> (modeIndex()), oversamplingOn);
    output.process (block, controls.nextLevels());
}
} // namespace Korvanth
