#pragma once

#include "engines/EffectEngine.h"

namespace Korvanth
{
/** The filter's selector; its sound is still to come. */
class InletFLTREngine final : public EffectEngine
{
public:
    InletFLTREngine (SlotAddress address, SlotControls& slotControls)
        : EffectEngine (EffectKind::filter, address, slotControls)
    {
    }

    void updateParameters (const Transport&, ModulationContext& context) noexcept override { followSelector (context); }
    void process (StereoBlock) noexcept override {}

private:
    void prepareToPlay (const juce::dsp::ProcessSpec&) override {}
};
} // namespace Korvanth
