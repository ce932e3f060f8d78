#pragma once

#include "engines/EffectEngine.h"
#include "engines/OutputStage.h"
#include "engines/flanger/CombKernel.h"
#include "engines/flanger/FlangerKernel.h"
#include "engines/flanger/PhaserKernel.h"

namespace Korvanth
{
/** Phasers, combs and flangers, fed with the input less its bass. S01 is the sweep, S02 the feedback and S05 the
    amount of FlangerControls.
*/
class InletFLNGREngine final : public EffectEngine
{
public:
    InletFLNGREngine (SlotAddress address, SlotControls& slotControls);

    void process (StereoBlock block) noexcept override;

private:
    void prepareToPlay (const juce::dsp::ProcessSpec& spec) override;
    void reset (const Transport&) noexcept override;
    void updateParameters (const Transport&, ModulationContext& context) noexcept override;

    juce::dsp::FirstOrderTPTFilter<float> inputFilter;
    PhaserKernel phaser;
    CombKernel comb;
    FlangerKernel flanger;
    OutputStage output;
};
} // namespace Korvanth
