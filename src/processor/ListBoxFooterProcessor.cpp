#include "processor/ListBoxFooterProcessor.h"

namespace Korvanth
{
ListBoxFooterProcessor::ListBoxFooterProcessor (int chain)
    : volume (BindableIds::footerVolume (chain)),
      pan (BindableIds::footerPan (chain)),
      mix (BindableIds::footerMix (chain))
{
}

void ListBoxFooterProcessor::addParameters (ParameterList& list) const
{
    volume.addParameters (list, 1.0f);
    pan.addParameters (list, 0.5f);
    mix.addParameters (list, 1.0f);
}

void ListBoxFooterProcessor::prepare (ParameterState& state, const juce::dsp::ProcessSpec& spec)
{
    for (auto* control : { &volume, &pan, &mix })
        control->prepare (state);

    dryWet.prepare (spec, mix.modulatedValue());
    gain.prepare (spec, volume.modulatedValue());
    panner.prepare (spec, pan.modulatedValue(), InletDefinitions::footerPannerRule);
}

void ListBoxFooterProcessor::updateParameters (const ModulationContext& context) noexcept
{
    if (reloadCounter.advanceAndCheckDue())
        for (auto* control : { &volume, &pan, &mix })
            control->updateModulation (context);
}

void ListBoxFooterProcessor::process (StereoBlock block) noexcept
{
    dryWet.mixWet (block, mix.getModulatedValue());
    gain.process (block, volume.getModulatedValue());
    panner.process (block, pan.getModulatedValue());
}
} // namespace Korvanth
