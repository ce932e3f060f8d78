#include "engines/saturator/InletSaturatorEngine.h"

namespace Korvanth
{
InletSaturatorEngine::InletSaturatorEngine (SlotAddress address, SlotControls& slotControls)
    : EffectEngine (EffectKind::saturator, address, slotControls)
{
}

void InletSaturatorEngine::prepareToPlay (const juce::dsp::ProcessSpec& spec)
{
    oversamplingOn = controls.B01.isOn();
    core.prepare (spec, controls.S01.modulatedValue());
    output.prepare (spec, controls.lastLevels(), InletDefinitions::sin3dBMixingRule);
}

void InletSaturatorEngine::updateParameters (const Transport&, ModulationContext& context) noexcept
{
    for (auto* slider : { &controls.S01, &controls.S03, &controls.S04, &controls.S06 })
        slider->updateModulation (context);

    controls.B01.updateModulation (context);
    core.setDrive (controls.S01.getModulatedValue());

    followSelector (context);
    context.changeThroughTransition (oversamplingOn, controls.B01.isOn());
}

void InletSaturatorEngine::process (StereoBlock block) noexcept
{
    output.pushDry (block);
    core.process (block, static_cast<Shaper> (modeIndex()), oversamplingOn);
    output.process (block, controls.nextLevels());
}
} // namespace Korvanth
