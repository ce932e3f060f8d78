#pragma once

#include "engines/EffectEngine.h"
#include "engines/OutputStage.h"
#include "engines/bitcrush/DecimatorKernel.h"

namespace Korvanth
{
/** The bitcrusher. S01 is the rate, S02 the warp, S03 the pan, S04 the volume and S06 the mix. */
class InletBitcrushEngine final : public EffectEngine
{
public:
    InletBitcrushEngine (SlotAddress address, SlotControls& slotControls);

    void process (StereoBlock block) noexcept override;

private:
    void prepareToPlay (const juce::dsp::ProcessSpec& spec) override;
    void reset (const Transport&) noexcept override;
    void updateParameters (const Transport& transport, ModulationContext& context) noexcept override;

    DecimatorKernel kernel;
    OutputStage output;
};
} // namespace Korvanth
