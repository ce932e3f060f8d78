#pragma once

#include "engines/EffectEngine.h"

namespace Korvanth
{
/** The bitcrush's selector; its sound is still to come. */
class InletBitcrushEngine final : public EffectEngine
{
public:
    InletBitcrushEngine (SlotAddress address, SlotControls& slotControls)
        : EffectEngine (EffectKind::bitcrush, address, slotControls)
    {
    }

    void updateParameters (const Transport&, ModulationContext& context) noexcept override { followSelector (context); }
    void process (StereoBlock) noexcept override {}

private:
    void prepareToPlay (const juce::dsp::ProcessSpec&) override {}
};
} // namespace Korvanth
