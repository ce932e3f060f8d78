#pragma once

#include "engines/kit/Blocks.h"

namespace Korvanth
{
/** A loop repeater: from the beat after it is switched on until the beat after it is switched off, it repeats a
    note's length of its input, in step with the host.
*/
class LatchState
{
public:
    void prepare (double newSampleRate);
    void reset() noexcept;

    /** Once a block, heard or not. The length control, in 0..1, chooses among ten notes from 1/128 of a bar to 4 bars.
        The position counts quarter notes.
    */
    void update (bool isSwitchedOn, float lengthControl, double newPosition, float tempo) noexcept;

    void process (StereoBlock block) noexcept;

private:
    void release() noexcept;
    void followHost() noexcept;
    void record (StereoBlock block) noexcept;
    void play (StereoBlock block) noexcept;

    double sampleRate = InletDefinitions::defaultSampleRate;
    double samplesPerBeat = 1.0;
    std::optional<double> position; // quarter notes, as are the next two
    double startPosition = 0.0, loopBeats = 1.0;
    bool armed = false, started = false, releaseRequested = false;

    /** How much of this pass through the loop is still to be played; empty until the host has been asked. */
    std::optional<double> beatsLeft;

    juce::AudioBuffer<float> buffer;
    int readPosition = 0, writePosition = 0;
    int recordedLength = 0; // what lies beyond is silence, so the buffer is never cleared
};
} // namespace Korvanth
