#pragma once

#include "engines/EffectEngine.h"

namespace Korvanth
{
/** The flanger's selector; its sound is still to come. */
class InletFLNGREngine final : public EffectEngine
{
public:
    InletFLNGREngine (SlotAddress address, SlotControls& slotControls)
        : EffectEngine (EffectKind::flanger, address, slotControls)
    {
    }

    void updateParameters (const Transport&, ModulationContext& context) noexcept override { followSelector (context); }
    void process (StereoBlock) noexcept override {}

private:
    void prepareToPlay (const juce::dsp::ProcessSpec&) override {}
};
} // namespace Korvanth
