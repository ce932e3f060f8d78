/*
 * Prepares a slot's engines of every kind in advance, then updates only the one in use. A change
 * of kind during playback therefore needs no preparation, just a new effectKind. settle takes the
 * selected kind directly, while updateParameters goes through the context's transition.
 */
#include "processor/InletProcessor.h"

#include "core/ParameterNameBuilder.h"

namespace Korvanth
{
void InletProcessor::addParameters (ParameterList& list) const
{
    juce::StringArray kindNames;

    // A name's place here becomes the parameter's value, which selectedKind casts back to a kind,
    // so allEffectKinds has to follow the enum's order.
    for (const auto kind : allEffectKinds)
        kindNames.add (EffectDescription::of (kind).name);

    list.addChoice (address.effectKindId(), ParameterNameBuilder::slotParameterName (address, " effect mode"),
                    kindNames, 0);
    list.addSwitch (address.minimisedId(), ParameterNameBuilder::slotParameterName (address, " minized"));
    controls.addParameters (list);

    // In the layout, unlike in the menu, the utility comes before the reverb.
    for (const auto kind : { EffectKind::filter, EffectKind::flanger, EffectKind::saturator, EffectKind::bitcrush,
                             EffectKind::delay, EffectKind::utility, EffectKind::reverb })
        engineOf (kind).addParameters (list);
}

void InletProcessor::prepare (ParameterState& state, const juce::dsp::ProcessSpec& spec)
{
    controls.prepare (state, spec.sampleRate);

    for (auto* engine : engines)
        engine->prepare (state, spec);

    effectKindValue = state[address.effectKindId()];
}

void InletProcessor::settle() noexcept
{
    effectKind = selectedKind();

    // Includes the engines not in use, so that one chosen later does not bring back older audio.
    for (auto* engine : engines)
        engine->startAfresh();
}

void InletProcessor::updateParameters (const Transport& transport, ModulationContext& context) noexcept
{
    context.changeThroughTransition (effectKind, selectedKind());
    // Uses effectKind and not the parameter, so the engine updated is the one that process will
    // run.
    engineOf (effectKind).update (transport, context);
}
} // namespace Korvanth
