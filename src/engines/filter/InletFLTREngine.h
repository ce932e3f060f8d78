#pragma once

#include "engines/EffectEngine.h"
#include "engines/OutputStage.h"
#include "engines/filter/FilterKernels.h"

namespace Korvanth
{
/** The filter. S01 is its cutoff, S02 its resonance and S05 its amount; they are followed several times a block. */
class InletFLTREngine final : public EffectEngine
{
public:
    InletFLTREngine (SlotAddress address, SlotControls& slotControls);

    void process (StereoBlock block) noexcept override;

private:
    static constexpr int subBlockCount = 5;
    static constexpr float resonanceOffset = 0.001f;

    void prepareToPlay (const juce::dsp::ProcessSpec& spec) override;
    void reset (const Transport&) noexcept override;
    void updateParameters (const Transport&, ModulationContext& context) noexcept override;

    /** Reads the three sliders and moves the smoothers on by one step. */
    void stepControls() noexcept;

    juce::SmoothedValue<float> cutoffSmoother, resonanceSmoother;
    FilterSettings settings;
    FilterKernels kernels;
    OutputStage output;
};
} // namespace Korvanth
