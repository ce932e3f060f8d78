#pragma once

#include "engines/EffectEngine.h"

namespace Korvanth
{
/** The utility's selector; its sound is still to come. */
class InletUTILITYEngine final : public EffectEngine
{
public:
    InletUTILITYEngine (SlotAddress address, SlotControls& slotControls)
        : EffectEngine (EffectKind::utility, address, slotControls)
    {
    }

    void updateParameters (const Transport&, ModulationContext& context) noexcept override { followSelector (context); }
    void process (StereoBlock) noexcept override {}

private:
    void prepareToPlay (const juce::dsp::ProcessSpec&) override {}
};
} // namespace Korvanth
