/*
 * Filters a stereo block in place while its cutoff and resonance glide towards the sliders.
 * stepControls turns the slider values into settings, and process hands these to the kernels ahead
 * of each sub-block. The output stage gets the dry signal before the filtering and the filtered
 * block after it. reset puts both smoothers straight on the current values, so that no glide from
 * an old setting is heard.
 */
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
    // The smoothers count calls of stepControls and not samples: a new target is reached after
    // five of them.
    cutoffSmoother.reset (subBlockCount);
    resonanceSmoother.reset (subBlockCount);
    kernels.prepare (spec);
    output.prepare (spec);
}

void InletFLTREngine::reset (const Transport&) noexcept
{
    cutoffSmoother.setCurrentAndTargetValue (controls.S01.modulatedValue());
    resonanceSmoother.setCurrentAndTargetValue (controls.S02.modulatedValue() + resonanceOffset);
    kernels.reset();
    output.reset (controls.lastLevels());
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
                         // The order matters: the step fills settings, the kernels make
                         // coefficients from them, and only then is the sub-block filtered.
                         stepControls();
                         kernels.updateCoefficients (settings);
                         kernels.process (subBlock);
                     });

    output.process (block, controls.nextLevels());
}

void InletFLTREngine::stepControls() noexcept
{
    cutoffSmoother.setTargetValue (controls.S01.getModulatedValue());
    resonanceSmoother.setTargetValue (controls.S02.getModulatedValue() + resonanceOffset);

    // The offset can lift the resonance past its range, so it is clamped after smoothing: a slider
    // at 1 gives 1.001 and then 1.
    settings = { .type = static_cast<FilterType> (modeIndex()),
                 .cutoff = cutoffFrequency (cutoffSmoother.getNextValue()),
                 .resonance = clamp01 (resonanceSmoother.getNextValue()),
                 .amount = controls.S05.getModulatedValue() };
}
} // namespace Korvanth
