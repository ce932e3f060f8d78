#pragma once

#include "engines/reverb/Diffuser.h"
#include "engines/reverb/RotatingSine.h"

namespace Korvanth
{
/** The reverb's tail: a diffuser, then four or six modulated delay lines fed back through a Householder matrix. */
class ReverbNetwork
{
public:
    static constexpr size_t maximumChannels = 6;
    using PerChannel = std::array<float, maximumChannels>;

    void prepare (double newSampleRate);
    void setRandomSeed (juce::int64 seed) noexcept { random.setSeed (seed); }

    /** Empties the lines and draws their lengths anew. The offset shifts the octave over which these are spread. */
    void setupDelayTimes (size_t newChannelCount, float offset) noexcept;

    void setTargets (float roomMilliseconds, float feedbackGain, const PerChannel& modulationHz) noexcept;

    /** Puts the room and the feedback at their targets, and the modulation at its beginning. */
    void settle() noexcept;

    /** A greater output scale, in 0..1, turns the output down, to make up for a longer decay. */
    void process (StereoBlock block, float outputScale) noexcept;

private:
    struct Channel
    {
        SampleRing line;
        RotatingSine lfo;
        float delayUnit = 0.0f; // samples for each millisecond of room
    };

    float sampleRate = InletDefinitions::defaultSampleRate;
    juce::Random random;
    Diffuser diffuser;
    std::array<Channel, maximumChannels> channels;
    size_t channelCount = maximumChannels;
    juce::SmoothedValue<float> roomMs, feedback;
};
} // namespace Korvanth
