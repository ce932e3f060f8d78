/*
 * Connects the slot's controls to the utility's core and blends the result with the dry signal.
 * For each block, updateParameters() refreshes the modulated controls and feeds the latch and the
 * glitch, then process() runs the selected mode with those values.
 */
#include "engines/utility/InletUTILITYEngine.h"

namespace Korvanth
{
namespace
{
std::optional<GlitchState::Source> glitchSource (int sourceIndex, const ModulationContext& context) noexcept
{
    if (sourceIndex == InletDefinitions::noSource)
        return std::nullopt;

    // Only an LFO has a cycle to look up. Other sources get a length of 0, which makes the
    // glitch's span, and with it its delay, 0 samples.
    const auto cycleLength =
        isLfoSource (sourceIndex) ? context.curveCycle[static_cast<size_t> (sourceIndex)].get() : 0.0f;

    return GlitchState::Source { context.sourceValue (sourceIndex), cycleLength };
}
} // namespace

InletUTILITYEngine::InletUTILITYEngine (SlotAddress address, SlotControls& slotControls)
    : EffectEngine (EffectKind::utility, address, slotControls)
{
}

void InletUTILITYEngine::prepareToPlay (const juce::dsp::ProcessSpec& spec)
{
    core.prepare (spec);
    mixer.prepare (spec);
}

void InletUTILITYEngine::reset (const Transport&) noexcept
{
    core.reset (controls.S01.modulatedValue());
    mixer.reset (controls.S02.modulatedValue());
}

void InletUTILITYEngine::updateParameters (const Transport& transport, ModulationContext& context) noexcept
{
    controls.S01.updateModulation (context);
    controls.S02.updateModulation (context);
    controls.B01.updateModulation (context);
    followSelector (context);

    // Unlike the other engines this one reads its sliders here, since the latch needs S01 while the host rests, too.
    const auto value = controls.S01.getModulatedValue();
    // The result is not used here: process() takes the mix from modulatedValue().
    controls.S02.getModulatedValue();

    core.latch.update (controls.B01.isOn(), value, transport.ppqPosition, transport.bpm);
    core.glitch.update (glitchSource (controls.B01.indexLeft(), context));
}

void InletUTILITYEngine::process (StereoBlock block) noexcept
{
    // The dry signal has to be stored first, because the core overwrites the block.
    mixer.pushDry (block);
    core.process (block, static_cast<UtilityCore::Mode> (modeIndex()), controls.S01.modulatedValue(),
                  controls.B01.isOn());
    mixer.mixWet (block, controls.S02.modulatedValue());
}
} // namespace Korvanth
