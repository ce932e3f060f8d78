/*
 * Connects the slot's controls to the decimator kernel and the output stage. Each block is updated
 * first, then processed if the host plays.
 */
#include "engines/bitcrush/InletBitcrushEngine.h"

namespace Korvanth
{
InletBitcrushEngine::InletBitcrushEngine (SlotAddress address, SlotControls& slotControls)
    : EffectEngine (EffectKind::bitcrush, address, slotControls)
{
}

void InletBitcrushEngine::prepareToPlay (const juce::dsp::ProcessSpec& spec)
{
    kernel.prepare (spec);
    output.prepare (spec);
}

void InletBitcrushEngine::reset (const Transport&) noexcept
{
    // The base class has just settled the controls, so the last values are current.
    kernel.reset (controls.S02.modulatedValue());
    output.reset (controls.lastLevels());
}

void InletBitcrushEngine::updateParameters (const Transport&, ModulationContext& context) noexcept
{
    controls.updateSliders (context);
    followSelector (context);
    kernel.updateMeshTargets();
}

void InletBitcrushEngine::process (StereoBlock block) noexcept
{
    // The kernel overwrites the block, so the dry signal must be saved first for the mix.
    output.pushDry (block);
    kernel.process (block, modeIndex(),
                    { .rate = controls.S01.getModulatedValue(), .warp = controls.S02.getModulatedValue() });
    output.process (block, controls.nextLevels());
}
} // namespace Korvanth
