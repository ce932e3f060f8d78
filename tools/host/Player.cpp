/*
 * Drives the track by one of two clocks, chosen once in the constructor. If a stereo output opens,
 * the device callback pulls the blocks; otherwise a timer pulls them at the same pace and drops
 * the sound. The destructor shuts down both.
 */
#include "host/Player.h"

namespace Korvanth::Host
{
Player::Player (Track& trackToPlay) : track (trackToPlay)
{
    if (openDevice())
    {
        deviceCallback.setSource (&track);
        devices.addAudioCallback (&deviceCallback);
        return;
    }

    constexpr int clockMs = 5;

    devices.closeAudioDevice();
    track.prepareToPlay (unheardBlock.getNumSamples(), track.getInputSampleRate());
    nextBlockDueMs = juce::Time::getMillisecondCounterHiRes();
    startTimer (clockMs);
}

Player::~Player()
{
    stopTimer();
    devices.removeAudioCallback (&deviceCallback);
    deviceCallback.setSource (nullptr);
}

bool Player::openDevice()
{
    const auto error = devices.initialiseWithDefaultDevices (0, Track::channelCount);
    const auto* device = devices.getCurrentAudioDevice();

    return error.isEmpty() && device != nullptr
           && device->getActiveOutputChannels().countNumberOfSetBits() == Track::channelCount;
}

void Player::hiResTimerCallback()
{
    // After a stall, time is lost as it would be on a device.
    constexpr auto longestCatchUpMs = 100.0;
    const auto now = juce::Time::getMillisecondCounterHiRes();
    const auto blockMs = 1000.0 * unheardBlock.getNumSamples() / track.getInputSampleRate();

    // At 44100 Hz a block of 512 frames lasts 11.6 ms, so many ticks render nothing. After a stall
    // of one second, only nine blocks are made up.
    for (nextBlockDueMs = std::max (nextBlockDueMs, now - longestCatchUpMs); nextBlockDueMs <= now;
         nextBlockDueMs += blockMs)
        track.getNextAudioBlock (juce::AudioSourceChannelInfo (unheardBlock));
}
} // namespace Korvanth::Host
