#pragma once

#include "engines/kit/Frames.h"
#include "engines/kit/PolyBlepOscillator.h"

namespace Korvanth
{
/** Swings a signal from side to side, as a juce::dsp::Panner with the sin6dB rule would whose pan is set in every
    frame, at a fraction of its cost.
*/
class PingPongPanner
{
public:
    void prepare (double sampleRate)
    {
        constexpr auto rampSeconds = 0.05;

        lfo.sampleRate = sampleRate;
        leftGain.reset (sampleRate, rampSeconds);
        rightGain.reset (sampleRate, rampSeconds);
    }

    /** Stands where the swing begins if that is to be heard at once, and else in the middle. */
    void reset (bool isSwitchedOn) noexcept
    {
        leftGain.setCurrentAndTargetValue (isSwitchedOn ? 0.0f : 1.0f);
        rightGain.setCurrentAndTargetValue (isSwitchedOn ? 2.0f : 1.0f);
    }

    /** The swing begins on the right. */
    void restart() noexcept { lfo.phase = 0.0; }

    void process (StereoBlock block, double hertz) noexcept
    {
        lfo.setFrequency (hertz);

        forEachFrame (block,
                      [this] (float& left, float& right)
                      {
                          const auto pan = static_cast<float> (lfo.getAndAdvance());
                          const auto tilt = std::sin (juce::MathConstants<double>::halfPi * pan);
                          leftGain.setTargetValue (static_cast<float> (1.0 - tilt));
                          rightGain.setTargetValue (static_cast<float> (1.0 + tilt));
                          left *= leftGain.getNextValue();
                          right *= rightGain.getNextValue();
                      });
    }

private:
    PolyBlepOscillator lfo { .waveform = PolyBlepOscillator::Waveform::cosine };
    juce::SmoothedValue<float> leftGain { 1.0f }, rightGain { 1.0f };
};
} // namespace Korvanth
