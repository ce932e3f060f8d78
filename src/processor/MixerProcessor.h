/*
 * Blends the two chains with a wet and dry mix stage, in which chain A is the wet signal and chain
 * B the dry one. updateParameters has to come before process in each block, since it alone sets
 * the proportion that process uses; settle moves only the control and the stage.
 */
#pragma once

#include "engines/kit/Stages.h"
#include "modulation/BindableSliderProcessor.h"

namespace Korvanth
{
/** The equal-power crossfade from chain A, at 0, to chain B, at 1. */
class MixerProcessor
{
public:
    void addParameters (ParameterList& list) const { crossfade.addParameters (list, 0.0f); }

    void prepare (ParameterState& state, const juce::dsp::ProcessSpec& spec)
    {
        crossfade.prepare (state);
        dryWet.prepare (spec, InletDefinitions::sin3dBMixingRule);
    }

    void settle (const ModulationContext& context) noexcept
    {
        crossfade.settle (context);
        dryWet.reset (1.0f - crossfade.modulatedValue());
    }

    void updateParameters (const ModulationContext& context) noexcept
    {
        crossfade.updateModulation (context);
        // The crossfade counts towards chain B but the stage towards A, hence the inversion: 0.25
        // gives A a proportion of 0.75.
        wetProportion = 1.0f - crossfade.getModulatedValue();
    }

    /** Leaves the mix in chain A's block. */
    void process (StereoBlock chainA, StereoBlock chainB) noexcept
    {
        // Chain B goes in first, because mixWet blends with what was pushed.
        dryWet.pushDry (chainB);
        dryWet.mixWet (chainA, wetProportion);
    }

private:
    BindableSliderProcessor crossfade { BindableIds::chainMix() };
    MixStage dryWet;
    float wetProportion = 1.0f;
};
} // namespace Korvanth
