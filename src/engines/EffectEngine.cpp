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
    variant = selector.getInt();
    prepareToPlay (spec);
}
} // namespace Korvanth
