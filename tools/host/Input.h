#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace Korvanth::Host
{
/** The audio that the host feeds to the plug-in. */
struct Input
{
    /** Four bars of drums and plucked notes at this tempo. */
    static Input demoLoop (double bpm);

    /** A mono file is heard on both sides. Throws a Failure if the file holds no audio, or at an unplayable rate. */
    static Input wavFile (const juce::File& file);

    std::unique_ptr<juce::PositionableAudioSource> source;
    double sampleRate = 0.0;
};
} // namespace Korvanth::Host
