/*
 * Registers the choice of variant, and decides at each update whether the engine must first be
 * reset. The derived engine supplies the sound through prepareToPlay, reset and updateParameters.
 */
#include "engines/EffectEngine.h"

#include "core/ParameterNameBuilder.h"

namespace Korvanth
{
EffectEngine::EffectEngine (EffectKind engineKind, SlotAddress slotAddress, SlotControls& slotControls)
    : controls (slotControls),
      kind (engineKind),
      slot (slotAddress)
{
}

void EffectEngine::addParameters (ParameterList& list) const
{
    const auto& description = EffectDescription::of (kind);
    list.addChoice (slot.variantId (kind),
                    ParameterNameBuilder::slotParameterName (slot, description.selectorNameSuffix),
                    description.getAllTypeNames(), description.defaultVariant);
}

void EffectEngine::prepare (ParameterState& state, const juce::dsp::ProcessSpec& spec)
{
    selector = state[slot.variantId (kind)];
    prepareToPlay (spec);
}

void EffectEngine::update (const Transport& transport, ModulationContext& context) noexcept
{
    // A reset made while stopped is repeated on the first playing block; once heard, only
    // startAfresh brings another.
    if (phase == Phase::stale || (phase == Phase::unheard && transport.isPlaying))
    {
        phase = transport.isPlaying ? Phase::heard : Phase::unheard;
        // Taken directly, without a transition. The controls settle before reset, which may read
        // their values.
        variant = selector.getInt();
        controls.settle (context);
        reset (transport);
    }

    updateParameters (transport, context);
}
} // namespace Korvanth
