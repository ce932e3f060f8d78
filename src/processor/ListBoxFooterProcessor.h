#pragma once

#include "engines/kit/Stages.h"
#include "modulation/BindableSliderProcessor.h"

namespace Korvanth
{
/** The end of a chain: the mix with the chain's own input, then volume, then pan. */
class ListBoxFooterProcessor
{
public:
    explicit ListBoxFooterProcessor (int chain);

    void addParameters (ParameterList& list) const;
    void prepare (ParameterState& state, const juce::dsp::ProcessSpec& spec);
    void settle (const ModulationContext& context) noexcept;

    /** Call once a block; the controls are followed in every fifth. */
    void updateParameters (const ModulationContext& context) noexcept;

    void pushDry (StereoBlock block) noexcept { dryWet.pushDry (block); }
    void process (StereoBlock block) noexcept;

private:
    BindableSliderProcessor volume, pan, mix;
    ReloadCounter reloadCounter { InletDefinitions::reloadInterval };
    MixStage dryWet;
    GainStage gain;
    PanStage panner;
};
} // namespace Korvanth
