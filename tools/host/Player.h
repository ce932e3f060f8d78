#pragma once

#include "host/Track.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace Korvanth::Host
{
/** Plays a track in real time for as long as it lives: through the default audio device, or else unheard on a clock. */
class Player final : private juce::HighResolutionTimer
{
public:
    explicit Player (Track& trackToPlay);
    ~Player() override;

    bool isAudible() const noexcept { return ! isTimerRunning(); }

private:
    bool openDevice();
    void hiResTimerCallback() override;

    Track& track;
    juce::AudioSourcePlayer deviceCallback;
    juce::AudioDeviceManager devices;

    juce::AudioBuffer<float> unheardBlock { Track::channelCount, Track::defaultBlockSize };
    double nextBlockDueMs = 0.0;
};
} // namespace Korvanth::Host
