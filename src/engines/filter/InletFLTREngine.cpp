#include "engines/filter/InletFLTREngine.h"

#include "engines/kit/Frequencies.h"

namespace Korvanth
{
InletFLTREngine::InletFLTREngine (SlotAddress address, SlotControls& slotControls)
    : EffectEngine (EffectKind::filter, address, slotControls)
{
}

void InletFLTREngine::prepareToPlay (const juce::dsp::ProcessSpec& spec)
{
    cutoffSmoother.reset (subBlockCount);
    resonanceSmoother.reset (subBlockCount);
    stepControls();

    kernels.prepare (spec, settings);
    output.prepare (spec, controls.nextLevels());
}

void InletFLTREngine::updateParameters (const Transport&, ModulationContext& context) noexcept
{
    followSelector (context);
    controls.updateSliders (context);
    stepControls();
}

void InletFLTREngine::process (StereoBlock block) noexcept
{
    output.pushDry (block);
    stepControls();

    forEachSubBlock (block, subBlockCount,
                     [this] (StereoBlock subBlock)
                     {
                         stepControls();
                         kernels.updateCoefficients (settings);
                         kernels.process (subBlock);
                     });

    output.process (block, controls.nextLevels());
}

void InletFLTREngine::stepControls() noexcept
{
    constexpr auto resonanceOffset = 0.001f;

    cutoffSmoother.setTargetValue (controls.S01.getModulatedValue());
    resonanceSmoother.setTargetValue (controls.S02.getModulatedValue() + resonanceOffset);

    settings = { .type = static_cast<FilterType> (modeIndex()),
                 .cutoff = cutoffFrequency (cutoffSmoother.getNextValue()),
                 .resonance = clamp01 (resonanceSmoother.getNextValue()),
                 .amount = controls.S05.getModulatedValue() };
}
} // namespace Korvanth
