#include "engines/utility/LatchState.h"

#include "engines/kit/Frames.h"

namespace Korvanth
{
namespace
{
constexpr std::array noteLengths { 1.0f / 128, 1.0f / 64, 1.0f / 32, 1.0f / 16, 1.0f / 8,
                                   1.0f / 4,   1.0f / 2,  1.0f,      2.0f,      4.0f }; // bars
constexpr auto beatsPerBar = 4.0f;
constexpr auto beat = 1.0f, sixteenth = 0.25f;

/** In 0..period, also for the negative positions of a count-in. */
float wrap (double quarterNotes, float period) noexcept
{
    const auto remainder = std::fmod (quarterNotes, static_cast<double> (period));
    return static_cast<float> (remainder < 0.0 ? remainder + period : remainder);
}

/** Whether a block starts on a line of a grid, or just after one. */
bool isOnGrid (float position, float spacing) noexcept
{
    constexpr auto window = 0.025f;
    return wrap (position, spacing) <= window;
}

/** Fades the loop in and out at its ends. In a very short loop, the end's fade wins. */
float edgeGain (int position, int loopLength) noexcept
{
    constexpr int fadeSamples = 50;

    const auto remaining = loopLength - position;
    return static_cast<float> (remaining <= fadeSamples ? remaining : std::min (position, fadeSamples)) / fadeSamples;
}
} // namespace

void LatchState::prepare (double newSampleRate, float lengthControl)
{
    constexpr auto capacitySeconds = 8.0;

    sampleRate = static_cast<float> (newSampleRate);
    buffer.setSize (InletDefinitions::channelCount, std::max (1, static_cast<int> (capacitySeconds * newSampleRate)));
    buffer.clear();

    position = 0.0f;
    tempo = InletDefinitions::defaultBpm;
    computeBeatLength (lengthControl);
    reset();
}

void LatchState::update (bool isSwitchedOn, float lengthControl, float newPosition, float newTempo) noexcept
{
    armed |= isSwitchedOn;
    releaseRequested |= armed && ! isSwitchedOn;
    computeBeatLength (lengthControl);

    // A transport that stands still has no beat to wait for.
    if (std::exchange (position, newPosition) == newPosition)
        reset();

    tempo = newTempo;

    if (! armed || ! isOnGrid (position, beat))
        return;

    if (releaseRequested)
        reset();
    else if (! std::exchange (started, true))
        startPosition = position;
}

void LatchState::computeBeatLength (float control) noexcept
{
    if (! isOnGrid (position, sixteenth))
        return;

    noteLength = noteLengths[static_cast<size_t> (control * (noteLengths.size() - 1))];

    const auto samples = sampleRate * 60.0f * (noteLength * beatsPerBar) * (1.0f / tempo);
    loopLength = static_cast<int> (std::clamp (samples, 1.0f, static_cast<float> (buffer.getNumSamples())));
}

void LatchState::reset() noexcept
{
    armed = started = releaseRequested = false;
    writePosition = 0;
}

int LatchState::firstReadPosition() const noexcept
{
    const auto loopBeats = noteLength * beatsPerBar;
    const auto phase = wrap (static_cast<double> (position) - startPosition, loopBeats) / loopBeats;
    const auto start = static_cast<int> (static_cast<float> (loopLength) * phase);

    // Minutes into a song, rounding in the position can put playback just ahead of the recording, which would click.
    constexpr int roundingSamples = 16;
    const auto lead = start - writePosition;

    return (lead > 0 && lead <= roundingSamples ? writePosition : start) % loopLength;
}

void LatchState::process (StereoBlock block) noexcept
{
    constexpr auto outputLimit = 5.0f;

    if (! started)
        return;

    auto readPosition = firstReadPosition();

    // Recording goes on beyond the loop's end, so that a loop lengthened later has something to play.
    const auto count = std::min (static_cast<int> (block.getNumSamples()), buffer.getNumSamples() - writePosition);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        buffer.copyFrom (channel, writePosition, block.getChannelPointer (static_cast<size_t> (channel)), count);

    writePosition += count;

    const auto* recordedLeft = buffer.getReadPointer (0);
    const auto* recordedRight = buffer.getReadPointer (1);

    forEachFrame (block,
                  [&] (float& left, float& right)
                  {
                      const auto gain = edgeGain (readPosition, loopLength);
                      left = std::clamp (recordedLeft[readPosition] * gain, -outputLimit, outputLimit);
                      right = std::clamp (recordedRight[readPosition] * gain, -outputLimit, outputLimit);
                      readPosition = readPosition + 1 < loopLength ? readPosition + 1 : 0;
                  });
}
} // namespace Korvanth
