#pragma once

#include "engines/EffectEngine.h"
#include "engines/utility/UtilityCore.h"

namespace Korvanth
{
/** The utility. S01 is the mode's value and S02 the mix. B01 is the mono switch or the latch's trigger, and the source
    bound to its left side drives the glitch.
*/
class InletUTILITYEngine final : public EffectEngine
{
public:
    InletUTILITYEngine (SlotAddress address, SlotControls& slotControls);

    void process (StereoBlock block) noexcept override;

private:
    void prepareToPlay (const juce::dsp::ProcessSpec& spec) override;
    void reset (const Transport&) noexcept override;
    void updateParameters (const Transport& transport, ModulationContext& context) noexcept override;

    UtilityCore core;
    MixStage mixer;
};
} // namespace Korvanth
