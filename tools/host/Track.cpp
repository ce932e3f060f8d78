/*
 * Pulls the looped input through a resampler to the output rate, then has the plug-in process each
 * block in place. The track is also the plug-in's play head: the frames counted here become the
 * position it reads. Preparing must come first, as it sets the rate and rewinds both.
 */
#include "host/Track.h"

namespace Korvanth::Host
{
Track::Track (LoadedPlugin& pluginToPlay, Input inputToPlay, double tempo)
    : plugin (pluginToPlay),
      input (std::move (inputToPlay)),
      bpm (tempo)
{
    input.source->setLooping (true);
    plugin->setPlayHead (this);
}

Track::~Track()
{
    plugin->releaseResources();
    plugin->setPlayHead (nullptr);
}

void Track::prepareToPlay (int blockSize, double newSampleRate)
{
    sampleRate = newSampleRate;
    framesPlayed = 0;

    // Input frames used per output frame: 48000 Hz played at 96000 Hz gives 0.5.
    resampledInput.setResamplingRatio (input.sampleRate / sampleRate);
    resampledInput.prepareToPlay (blockSize, sampleRate);
    input.source->setNextReadPosition (0);
    plugin->prepareToPlay (sampleRate, blockSize);
}

void Track::releaseResources()
{
    plugin->releaseResources();
    resampledInput.releaseResources();
}

void Track::getNextAudioBlock (const juce::AudioSourceChannelInfo& block)
{
    resampledInput.getNextAudioBlock (block);

    juce::AudioBuffer<float> audio (block.buffer->getArrayOfWritePointers(), block.buffer->getNumChannels(),
                                    block.startSample, block.numSamples);
    plugin->processBlock (audio, noMidi);
    // Counted only after processing, so that the plug-in sees the position of the block's first
    // frame.
    framesPlayed += block.numSamples;
}

juce::Optional<juce::AudioPlayHead::PositionInfo> Track::getPosition() const
{
    const auto seconds = static_cast<double> (framesPlayed) / sampleRate;

    PositionInfo position;
    position.setIsPlaying (true);
    position.setBpm (bpm);
    position.setTimeSignature (TimeSignature());
    position.setTimeInSamples (framesPlayed);
    position.setTimeInSeconds (seconds);
    // In quarter notes: 1.5 seconds at 120 bpm is 3.
    position.setPpqPosition (seconds * bpm / 60.0);
    return position;
}
} // namespace Korvanth::Host
