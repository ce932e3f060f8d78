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
    /** The length control, in 0..1, chooses among ten notes from 1/128 of a bar to 4 bars. */
    void prepare (double newSampleRate, float lengthControl);

    /** Once a block, heard or not. The position counts quarter notes. */
    void update (bool isSwitchedOn, float lengthControl, float newPosition, float newTempo) noexcept;

    void process (StereoBlock block) noexcept;

private:
    void computeBeatLength (float control) noexcept;
    void reset() noexcept;
    int firstReadPosition() const noexcept;

    float sampleRate = InletDefinitions::defaultSampleRate;
    float tempo = InletDefinitions::defaultBpm;
    float position = 0.0f, startPosition = 0.0f; // quarter notes
    bool armed = false, started = false, releaseRequested = false;

    float noteLength = 1.0f; // bars
    int loopLength = 1;      // samples

    juce::AudioBuffer<float> buffer;
    int writePosition = 0;
};
} // namespace Korvanth
