#pragma once

#include "engines/kit/Blocks.h"

namespace Korvanth
{
/** One value for each channel. */
using StereoFrame = std::array<float, InletDefinitions::channelCount>;

/** 10^-0.15, or -3 dB: the level at which two channels are folded into one. */
inline constexpr float monoFoldGain = 0.7079458f;

/** Calls a function with the left and the right sample of each frame in turn, for it to change. */
template <typename Function>
void forEachFrame (StereoBlock block, Function&& function)
{
    auto* left = block.getChannelPointer (0);
    auto* right = block.getChannelPointer (1);

    for (size_t i = 0; i < block.getNumSamples(); ++i)
    {
        auto leftSample = left[i], rightSample = right[i];
        function (leftSample, rightSample);
        left[i] = leftSample;
        right[i] = rightSample;
    }
}

/** Replaces each sample by function (channel, sample), frame by frame. A recursive filter waits for its own last
    result, so the two channels side by side take hardly longer than one.
*/
template <typename Function>
void processFrames (StereoBlock block, Function&& function)
{
    forEachFrame (block,
                  [&function] (float& left, float& right)
                  {
                      left = function (size_t { 0 }, left);
                      right = function (size_t { 1 }, right);
                  });
}

/** Ends a filter state's decay before it reaches the denormal numbers. */
inline StereoFrame flushedToZero (StereoFrame state) noexcept
{
    for (auto& value : state)
        juce::dsp::util::snapToZero (value);

    return state;
}

constexpr float clipSample (float sample) noexcept
{
    return std::min (std::max (sample, -InletDefinitions::clipLevel), InletDefinitions::clipLevel);
}

/** Folds a frame into one sample, in which the right channel has half the weight of the left. */
constexpr float foldTowardsLeft (float left, float right) noexcept
{
    return monoFoldGain * (left + 0.5f * right);
}
} // namespace Korvanth
