#pragma once

#include "engines/EffectEngine.h"

namespace Korvanth
{
/** The saturator's selector; its sound is still to come. */
class InletSaturatorEngine final : public EffectEngine
{
public:
    InletSaturatorEngine (SlotAddress address, SlotControls& slotControls)
        : EffectEngine (EffectKind::saturator, address, slotControls)
    {
    }

    void updateParameters (const Transport&, ModulationContext& context) noexcept override { followSelector (context); }
    void process (StereoBlock) noexcept override {}

private:
    void prepareToPlay (const juce::dsp::ProcessSpec&) override {}
};
} // namespace Korvanth
