/*
 * Ends a chain by blending its processed audio with the input, then applying volume and pan.
 * pushDry has to come before process in each block, since the mix uses what it stored. The
 * controls follow their parameters only when the counter is due, but process reads them in every
 * block.
 */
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
    // By default the volume is full and the mix holds only the processed signal.
    volume.addParameters (list, 1.0f);
    pan.addParameters (list, 0.5f);
    mix.addParameters (list, 1.0f);
}

void ListBoxFooterProcessor::prepare (ParameterState& state, const juce::dsp::ProcessSpec& spec)
{
    for (auto* control : { &volume, &pan, &mix })
        control->prepare (state);

    dryWet.prepare (spec);
    gain.prepare (spec);
    panner.prepare (spec, InletDefinitions::footerPannerRule);
}

void ListBoxFooterProcessor::settle (const ModulationContext& context) noexcept
{
    // The controls settle first, because the stages below start from their modulatedValue.
    for (auto* control : { &volume, &pan, &mix })
        control->settle (context);

    reloadCounter.reset();
    dryWet.reset (mix.modulatedValue());
    gain.reset (volume.modulatedValue());
    panner.reset (pan.modulatedValue());
}

void ListBoxFooterProcessor::updateParameters (const ModulationContext& context) noexcept
{
    if (reloadCounter.advanceAndCheckDue())
        for (auto* control : { &volume, &pan, &mix })
            control->updateModulation (context);
}

void ListBoxFooterProcessor::process (StereoBlock block) noexcept
{
    // Mixing comes first, so that volume and pan act on the dry share too.
    dryWet.mixWet (block, mix.getModulatedValue());
    gain.process (block, volume.getModulatedValue());
    panner.process (block, pan.getModulatedValue());
}
} // namespace Korvanth
