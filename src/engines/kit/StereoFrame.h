#pragma once

#include "engines/kit/Blocks.h"

namespace Korvanth
{
/** One value for each channel. */
using StereoFrame = std::array<float, InletDefinitions::channelCount>;

/** Replaces each sample by function (channel, sample), frame by frame. A recursive filter waits for its own last
    result, so the two channels side by side take hardly longer than one.
*/
template <typename Function>
void processFrames (StereoBlock block, Function&& function) noexcept
{
    auto* left = block.getChannelPointer (0);
    auto* right = block.getChannelPointer (1);

    for (size_t i = 0; i < block.getNumSamples(); ++i)
    {
        left[i] = function (size_t { 0 }, left[i]);
        right[i] = function (size_t { 1 }, right[i]);
    }
}

/** Ends a filter state's decay before it reaches the denormal numbers. */
inline StereoFrame flushedToZero (StereoFrame state) noexcept
{
    for (auto& value : state)
        juce::dsp::util::snapToZero (value);

    return state;
}
} // namespace Korvanth
