#pragma once

#include "engines/EffectEngine.h"
#include "engines/OutputStage.h"
#include "engines/reverb/ReverbCore.h"

namespace Korvanth
{
/** The reverb. S01 is the size, S02 the damping, S03 the pan, S04 the volume, S05 the decay and S06 the mix. */
class InletVERBEngine final : public EffectEngine
{
public:
    InletVERBEngine (SlotAddress address, SlotControls& slotControls);

    void process (StereoBlock block) noexcept override;

private:
    void prepareToPlay (const juce::dsp::ProcessSpec& spec) override;
    void reset (const Transport&) noexcept override;
    void updateParameters (const Transport& transport, ModulationContext& context) noexcept override;

    ReverbCore core;
    OutputStage output;
};
} // namespace Korvanth
