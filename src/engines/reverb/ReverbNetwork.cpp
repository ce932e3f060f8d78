/*
 * Replaces a stereo block by its reverb tail, frame by frame: both channels are folded into one,
 * diffused and fed to all active lines, whose outputs are mixed, scaled and written back. A line's
 * length is its own unit times one smoothed room size that the lines share. Units are in samples,
 * so they are set up after prepare, and settle belongs after setTargets, whose values it jumps to.
 */
#include "engines/reverb/ReverbNetwork.h"

namespace Korvanth
{
void ReverbNetwork::prepare (double newSampleRate)
{
    constexpr auto longestDelaySeconds = 0.4;
    constexpr auto feedbackRampSeconds = 0.24, roomRampSeconds = 1.2;

    sampleRate = static_cast<float> (newSampleRate);
    diffuser.prepare (newSampleRate, random);

    for (auto& channel : channels)
        channel.line.prepare (static_cast<int> (longestDelaySeconds * newSampleRate));

    roomMs.reset (newSampleRate, roomRampSeconds);
    feedback.reset (newSampleRate, feedbackRampSeconds);
}

void ReverbNetwork::setupDelayTimes (size_t newChannelCount, float offset) noexcept
{
    channelCount = newChannelCount;
    diffuser.reset();

    for (size_t i = 0; i < channelCount; ++i)
    {
        // Each line has its own stretch of the octave, and lies anywhere within it.
        const auto octaves = (static_cast<float> (i) + offset + random.nextFloat()) / static_cast<float> (channelCount);
        channels[i].delayUnit = std::exp2 (std::abs (octaves)) * sampleRate / 1000.0f;
        channels[i].line.clear();
    }
}

void ReverbNetwork::setTargets (float roomMilliseconds, float feedbackGain, const PerChannel& modulationHz) noexcept
{
    roomMs.setTargetValue (roomMilliseconds);
    feedback.setTargetValue (feedbackGain);

    for (size_t i = 0; i < channels.size(); ++i)
        channels[i].lfo.setIncrement (static_cast<double> (modulationHz[i]) / sampleRate);
}

void ReverbNetwork::settle() noexcept
{
    for (auto* smoother : { &roomMs, &feedback })
        smoother->setCurrentAndTargetValue (smoother->getTargetValue());

    for (auto& channel : channels)
        channel.lfo.restart();
}

void ReverbNetwork::process (StereoBlock block, float outputScale) noexcept
{
    // The level scales the input and the output, so it counts twice: it goes from 3 at scale 0 to
    // 2.25 at 1, and the tail drops to 0.5625, about 5 dB.
    const auto level = 3.0f * (1.0f - 0.25f * outputScale);
    const auto inputGain = level / InletDefinitions::channelCount * monoFoldGain;
    const auto outputGain = level / static_cast<float> (channelCount);
    const auto householderFactor = -2.0f / static_cast<float> (channelCount);
    const auto halfMillisecond = 0.5f * sampleRate / 1000.0f;

    // A frame is written before the next is read, so a line may be shorter than the block.
    const auto runFrame = [&] (float& left, float& right)
    {
        const auto input = inputGain * diffuser.processSample (foldTowardsLeft (left, right));
        const auto room = roomMs.getNextValue();
        const auto gain = feedback.getNextValue();

        PerChannel values {};
        auto sum = 0.0f;

        for (size_t i = 0; i < channelCount; ++i)
        {
            auto& [line, lfo, delayUnit] = channels[i];
            // Adding one to the sine keeps this extra delay within 0..1 ms, or 0..48 samples at 48
            // kHz.
            const auto modulation = halfMillisecond * (static_cast<float> (lfo.getAndAdvance()) + 1.0f);
            values[i] = clipSample (line.readFractional (modulation + room * delayUnit));
            sum += values[i];
        }

        for (size_t i = 0; i < channelCount; ++i)
        {
            // The matrix keeps the energy, which leaves the decay to the gain: with four lines, 1,
            // 0, 0, 0 becomes 0.5, -0.5, -0.5, -0.5. It needs the complete sum, hence a second
            // loop.
            values[i] = gain * (values[i] + householderFactor * sum);
            channels[i].line.push (clipSample (input - values[i]));
        }

        left = outputGain * values[channelCount - 2];
        right = outputGain * values[channelCount - 1];
    };

    forEachFrame (block, runFrame);
}
} // namespace Korvanth
