#pragma once

#include "engines/EffectEngine.h"

namespace Korvanth
{
/** The delay's selector; its sound is still to come. */
class InletTIMEEngine final : public EffectEngine
{
public:
    InletTIMEEngine (SlotAddress address, SlotControls& slotControls)
        : EffectEngine (EffectKind::delay, address, slotControls)
    {
    }

    void updateParameters (const Transport&, ModulationContext& context) noexcept override { followSelector (context); }
    void process (StereoBlock) noexcept override {}

private:
    void prepareToPlay (const juce::dsp::ProcessSpec&) override {}
};
} // namespace Korvanth
