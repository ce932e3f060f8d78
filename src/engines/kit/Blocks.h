#pragma once

#include "core/InletDefinitions.h"

namespace Korvanth
{
/** Audio is handed on as a view of two channels, to be processed in place. */
using StereoBlock = juce::dsp::AudioBlock<float>;

/** Runs one of JUCE's processors over a block in place. */
template <typename Processor>
void processInPlace (Processor& processor, StereoBlock block) noexcept
{
    processor.process (juce::dsp::ProcessContextReplacing<float> (block));
}

inline void clipBlock (StereoBlock block) noexcept
{
    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
    {
        auto* samples = block.getChannelPointer (channel);
        juce::FloatVectorOperations::clip (samples, samples, -InletDefinitions::clipLevel, InletDefinitions::clipLevel,
                                           block.getNumSamples());
    }
}

/** Cuts a block into as many equal pieces as its length allows, up to a limit, and hands each to a function. */
template <typename Function>
void forEachSubBlock (StereoBlock block, size_t subBlockCount, Function&& function)
{
    while (subBlockCount > 1 && block.getNumSamples() % subBlockCount != 0)
        --subBlockCount;

    const auto length = block.getNumSamples() / subBlockCount;

    for (size_t i = 0; i < subBlockCount; ++i)
        function (block.getSubBlock (i * length, length));
}
} // namespace Korvanth
