#include "engines/utility/LatchState.h"

#include "engines/kit/Frames.h"

namespace Korvanth
{
namespace
{
constexpr std::array noteLengths {
    1.0 / 128, 1.0 / 64, 1.0 / 32, 1.0 / 16, 1.0 / 8, 1.0 / 4, 1.0 / 2, 1.0, 2.0, 4.0
}; // bars
constexpr auto beatsPerBar = 4.0;
constexpr auto beat = 1.0, sixteenth = 0.25;

/** In quarter notes. Hosts round their position, some to a tick, so a smaller difference is no jump. */
constexpr auto leastJump = 0.005;

/** In 0..period, also for the negative positions of a count-in. */
double wrap (double quarterNotes, double period) noexcept
{
    const auto remainder = std::fmod (quarterNotes, period);
    return remainder < 0.0 ? remainder + period : remainder;
}

/** Whether a block starts on a line of a grid, or just after one. */
bool isOnGrid (double position, double spacing) noexcept
{
    // As a float, a position that misses the line by a rounding error lies on it.
    constexpr auto window = 0.025f;
    return wrap (static_cast<float> (position), spacing) <= window;
}

/** Fades the loop in and out at its ends. In a very short loop, the end's fade wins. */
float edgeGain (double samplesPlayed, double samplesLeft) noexcept
{
    constexpr auto fadeSamples = 50.0;

    const auto distance = samplesLeft <= fadeSamples ? samplesLeft : std::min (samplesPlayed, fadeSamples);
    return static_cast<float> (distance / fadeSamples);
}
} // namespace

void LatchState::prepare (double newSampleRate)
{
    constexpr auto capacitySeconds = 8.0;

    sampleRate = newSampleRate;
    buffer.setSize (InletDefinitions::channelCount, std::max (1, static_cast<int> (capacitySeconds * newSampleRate)));
    buffer.clear(); // so that the audio thread is not the first to touch its pages
}

void LatchState::reset() noexcept
{
    release();
    position.reset();
    recordedLength = 0;
}

void LatchState::release() noexcept
{
    armed = started = releaseRequested = false;
    writePosition = 0;
    beatsLeft.reset();
}

void LatchState::update (bool isSwitchedOn, float lengthControl, double newPosition, float tempo) noexcept
{
    armed |= isSwitchedOn;
    releaseRequested |= armed && ! isSwitchedOn;
    samplesPerBeat = sampleRate * 60.0 / std::max (tempo, InletDefinitions::slowestBpm);

    if (! position.has_value() || isOnGrid (*position, sixteenth))
    {
        const auto beats = noteLengths[static_cast<size_t> (lengthControl * (noteLengths.size() - 1))] * beatsPerBar;

        if (std::exchange (loopBeats, beats) != beats)
            beatsLeft.reset();
    }

    // A transport that stands still has no beat to wait for.
    if (std::exchange (position, newPosition) == newPosition)
        release();

    if (! armed || ! isOnGrid (newPosition, beat))
        return;

    if (releaseRequested)
        release();
    else if (! std::exchange (started, true))
        startPosition = newPosition;
}

void LatchState::process (StereoBlock block) noexcept
{
    if (! started)
        return;

    followHost();
    record (block);
    play (block);
}

// Playback runs on by itself: a place cut anew from the host's position would slip at the edge of every block.
void LatchState::followHost() noexcept
{
    const auto beatsPlayed = wrap (*position - startPosition, loopBeats);

    if (beatsLeft.has_value() && std::abs (std::remainder (beatsPlayed + *beatsLeft, loopBeats)) < leastJump)
        return;

    beatsLeft = loopBeats - beatsPlayed;
    readPosition = static_cast<int> (std::fmod (std::round (beatsPlayed * samplesPerBeat), buffer.getNumSamples()));

    // In the first pass, the host's rounding must not put playback ahead of the recording.
    if (readPosition - writePosition < leastJump * samplesPerBeat)
        readPosition = std::min (readPosition, writePosition);
}

// Recording goes on beyond the loop's end, so that a loop lengthened later has something to play.
void LatchState::record (StereoBlock block) noexcept
{
    const auto count = std::min (static_cast<int> (block.getNumSamples()), buffer.getNumSamples() - writePosition);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        buffer.copyFrom (channel, writePosition, block.getChannelPointer (static_cast<size_t> (channel)), count);

    writePosition += count;
    recordedLength = std::max (recordedLength, writePosition);
}

// A pass seldom lasts a whole number of samples. The fraction is carried on, which keeps the loop on the beat.
void LatchState::play (StereoBlock block) noexcept
{
    constexpr auto outputLimit = 5.0f;

    const auto* recordedLeft = buffer.getReadPointer (0);
    const auto* recordedRight = buffer.getReadPointer (1);
    const auto capacity = buffer.getNumSamples();
    const auto passLength = std::max (1.0, loopBeats * samplesPerBeat);
    auto samplesLeft = *beatsLeft * samplesPerBeat;

    const auto playFrame = [&] (float& left, float& right)
    {
        const auto gain = edgeGain (readPosition, std::min<double> (samplesLeft, capacity - readPosition));
        const auto isRecorded = readPosition < recordedLength;
        left = isRecorded ? std::clamp (recordedLeft[readPosition] * gain, -outputLimit, outputLimit) : 0.0f;
        right = isRecorded ? std::clamp (recordedRight[readPosition] * gain, -outputLimit, outputLimit) : 0.0f;

        // A pass that is longer than the buffer begins it again.
        readPosition = readPosition + 1 < capacity ? readPosition + 1 : 0;

        if (--samplesLeft < 0.5)
        {
            samplesLeft += passLength;
            readPosition = 0;
        }
    };

    forEachFrame (block, playFrame);
    beatsLeft = samplesLeft / samplesPerBeat;
}
} // namespace Korvanth
