/*
 * Feeds the slot's controls to the delay core, then pans the echoes and mixes them with the dry
 * signal. A block needs updateParameters first, for the switches, the variant and the ramp
 * targets, and then process, which hands the core its new settings.
 */
#include "engines/delay/InletTIMEEngine.h"

namespace Korvanth
{
InletTIMEEngine::InletTIMEEngine (SlotAddress address, SlotControls& slotControls)
    : EffectEngine (EffectKind::delay, address, slotControls)
{
}

void InletTIMEEngine::prepareToPlay (const juce::dsp::ProcessSpec& spec)
{
    core.prepare (spec);
    panner.prepare (spec);
    mixer.prepare (spec, InletDefinitions::sin3dBMixingRule);
}

void InletTIMEEngine::reset (const Transport& transport) noexcept
{
    switches = { .pingPong = controls.B01.isOn(), .wide = controls.B02.isOn() };
    core.reset (modeIndex(), lastReadSettings(), switches, transport.bpm);
    panner.reset (controls.S03.modulatedValue());
    mixer.reset (controls.S06.modulatedValue());
}

void InletTIMEEngine::updateParameters (const Transport& transport, ModulationContext& context) noexcept
{
    controls.updateSliders (context);
    controls.B01.updateModulation (context);
    controls.B02.updateModulation (context);

    followSelector (context);
    context.changeThroughTransition (switches.pingPong, controls.B01.isOn());
    context.changeThroughTransition (switches.wide, controls.B02.isOn());

    // The variant comes first, since the oscillator rates set by updateDelayTargets depend on it.
    core.resetOnTypeChange (modeIndex());
    core.updateDelayTargets (transport.bpm);
}

void InletTIMEEngine::process (StereoBlock block) noexcept
{
    for (auto* slider : { &controls.S01, &controls.S02, &controls.S04, &controls.S05 })
        slider->getModulatedValue();

    // The dry signal is taken before the core overwrites the block with echoes.
    mixer.pushDry (block);
    core.process (block, lastReadSettings(), switches);
    panner.process (block, controls.S03.getModulatedValue());
    mixer.mixWet (block, controls.S06.getModulatedValue());
}

TRADTime::Settings InletTIMEEngine::lastReadSettings() const noexcept
{
    // Below 1, so that repeats die away. The single echoes use this value as the right channel's
    // time, so there a full control squares to 0.9025 of the sweep.
    constexpr auto greatestFeedback = 0.95f;

    return { .time = controls.S01.modulatedValue(),
             .feedback = controls.S02.modulatedValue() * greatestFeedback,
             .damping = controls.S04.modulatedValue(),
             .amount = controls.S05.modulatedValue() };
}
} // namespace Korvanth
