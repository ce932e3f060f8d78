#pragma once

#include "engines/EffectEngine.h"

namespace Korvanth
{
/** The reverb's selector; its sound is still to come. */
class InletVERBEngine final : public EffectEngine
{
public:
    InletVERBEngine (SlotAddress address, SlotControls& slotControls)
        : EffectEngine (EffectKind::reverb, address, slotControls)
    {
    }

    void updateParameters (const Transport&, ModulationContext& context) noexcept override { followSelector (context); }
    void process (StereoBlock) noexcept override {}

private:
    void prepareToPlay (const juce::dsp::ProcessSpec&) override {}
};
} // namespace Korvanth
