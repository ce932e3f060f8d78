#pragma once

#include "host/Input.h"
#include "host/LoadedPlugin.h"

namespace Korvanth::Host
{
/** The input, looped and sent through the plug-in under a playing transport. */
class Track final : public juce::AudioSource, private juce::AudioPlayHead
{
public:
    static constexpr int channelCount = 2;

    /** For a render, and wherever no device asks for another. */
    static constexpr int defaultBlockSize = 512;

    Track (LoadedPlugin& pluginToPlay, Input inputToPlay, double tempo);
    ~Track() override;

    double getInputSampleRate() const noexcept { return input.sampleRate; }
    juce::int64 getInputLength() const { return input.source->getTotalLength(); }

    /** Starts from the beginning. */
    void prepareToPlay (int blockSize, double newSampleRate) override;
    void releaseResources() override;
    void getNextAudioBlock (const juce::AudioSourceChannelInfo& block) override;

private:
    juce::Optional<PositionInfo> getPosition() const override;

    LoadedPlugin& plugin;
    const Input input;
    const double bpm;

    juce::ResamplingAudioSource resampledInput { input.source.get(), false, channelCount };
    juce::MidiBuffer noMidi;
    double sampleRate = input.sampleRate;
    juce::int64 framesPlayed = 0;
};
} // namespace Korvanth::Host
