/*
 * Drives the reverb core and the output stage from a slot's controls. An update moves the sliders,
 * then the model, then the network's targets. Processing sets the dry signal aside first, because
 * the core overwrites the block.
 */
#include "engines/reverb/InletVERBEngine.h"

namespace Korvanth
{
InletVERBEngine::InletVERBEngine (SlotAddress address, SlotControls& slotControls)
    : EffectEngine (EffectKind::reverb, address, slotControls)
{
}

void InletVERBEngine::prepareToPlay (const juce::dsp::ProcessSpec& spec)
{
    core.prepare (spec);
    output.prepare (spec, InletDefinitions::linearMixingRule, InletDefinitions::slowGainRampSeconds);
}

void InletVERBEngine::reset (const Transport&) noexcept
{
    core.reset (modeIndex(), { .size = controls.S01.modulatedValue(),
                               .damping = controls.S02.modulatedValue(),
                               .decay = controls.S05.modulatedValue() });
    output.reset (controls.lastLevels());
}

void InletVERBEngine::updateParameters (const Transport&, ModulationContext& context) noexcept
{
    controls.updateSliders (context);
    followSelector (context);
    // The model comes first, as updateSettings reads its row. That call still works from the
    // settings stored by the last process or reset, so a new size reaches the network a block
    // later.
    core.selectModel (modeIndex());
    core.updateSettings();
}

void InletVERBEngine::process (StereoBlock block) noexcept
{
    output.pushDry (block);
    core.process (block, { .size = controls.S01.getModulatedValue(),
                           .damping = controls.S02.getModulatedValue(),
                           .decay = controls.S05.getModulatedValue() });
    output.process (block, controls.nextLevels());
}
} // namespace Korvanth
