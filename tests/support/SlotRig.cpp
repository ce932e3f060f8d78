/*
 * Runs a single slot against a parameter state and modulation context of its own, with no whole
 * processor around it. The constructor builds the state from the slot's own parameter list and
 * selects the kind; prepare must then come before processBlock or render. Each block first updates
 * the slot from the transport and context, then processes the samples in place.
 */
#include "support/SlotRig.h"

namespace Korvanth::Testing
{
namespace
{
auto layoutOf (const InletProcessor& slot)
{
    ParameterList list;
    slot.addParameters (list);
    return std::move (list).toLayout();
}
} // namespace

// The state's initialiser dereferences parameterOwner and slot, so both must stay declared before
// it in the class.
SlotRig::SlotRig (EffectKind kind) : effectKind (kind), state (*parameterOwner, layoutOf (*slot))
{
    set (address.effectKindId(), static_cast<float> (kind));
    context.transitionAcknowledge = true;
}

void SlotRig::selectVariant (const juce::String& variantName)
{
    const auto index = EffectDescription::of (effectKind).getAllTypeNames().indexOf (variantName);

    // indexOf gives -1 for a name that this kind does not have.
    if (index < 0)
        throw std::invalid_argument ("no variant " + variantName.toStdString());

    selectVariant (index);
}

void SlotRig::selectVariant (int index)
{
    set (address.variantId (effectKind), static_cast<float> (index));
}

void SlotRig::bindFirstButton (int sourceIndex)
{
    set (BindableIds::slotButton (address, 0).sides[BindableIds::left].source, static_cast<float> (sourceIndex));
}

void SlotRig::prepare (double newSampleRate, int newBlockSize)
{
    sampleRate = newSampleRate;
    blockSize = newBlockSize;
    slot->prepare (state, { sampleRate, static_cast<juce::uint32> (blockSize), InletDefinitions::channelCount });
    slot->settle();
}

void SlotRig::processBlock (StereoBlock block)
{
    const juce::ScopedNoDenormals noDenormals;
    const Transport transport { ppqPosition, bpm, true };

    // Copied afresh for each block, so a test may change bpm or ppqPosition between blocks; values
    // it writes to these two context fields are overwritten.
    context.ppqPosition = static_cast<float> (ppqPosition);
    context.bpm = transport.bpm;
    slot->updateParameters (transport, context);
    slot->process (block);
    // Moves on last, since the slot was given the position at which the block starts.
    ppqPosition += static_cast<double> (block.getNumSamples()) / sampleRate * bpm / 60.0;
}

Audio SlotRig::render (Audio audio)
{
    return renderInBlocks (std::move (audio), blockSize, [this] (StereoBlock block) { processBlock (block); });
}

void SlotRig::set (const juce::String& id, float value)
{
    auto* parameter = state.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

Audio renderInBlocks (Audio audio, int blockSize, const std::function<void (StereoBlock)>& process)
{
    const StereoBlock whole (audio);
    const auto step = static_cast<size_t> (blockSize);

    // A blockSize of 0 would never advance, so it must be positive. The min trims the last block
    // to what remains.
    for (size_t start = 0; start < whole.getNumSamples(); start += step)
        process (whole.getSubBlock (start, std::min (step, whole.getNumSamples() - start)));

    return audio;
}
} // namespace Korvanth::Testing
