#pragma once

#include "engines/EffectEngine.h"
#include "engines/OutputStage.h"
#include "engines/saturator/SaturatorCore.h"

namespace Korvanth
{
/** The saturator. S01 is its drive, and B01 raises the oversampling from two to four times. */
class InletSaturatorEngine final : public EffectEngine
{
public:
    InletSaturatorEngine (SlotAddress address, SlotControls& slotControls);

    void process (StereoBlock block) noexcept override;

private:
    void prepareToPlay (const juce::dsp::ProcessSpec& spec) override;
    void reset (const Transport&) noexcept override;
    void updateParameters (const Transport&, ModulationContext& context) noexcept override;

    bool oversamplingOn = false;
    SaturatorCore core;
    OutputStage output;
};
} // namespace Korvanth
