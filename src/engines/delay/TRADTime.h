#pragma once

#include "engines/delay/DelayVariant.h"
#include "engines/delay/FlutterGate.h"
#include "engines/delay/PingPongPanner.h"
#include "engines/kit/SampleRing.h"
#include "engines/kit/Stages.h"

namespace Korvanth
{
/** The delay's sound: a damped, compressed and saturated feedback loop, with each type's treatment in it. */
class TRADTime
{
public:
    /** Each in 0..1. */
    struct Settings
    {
        float time = 0.0f;
        float feedback = 1.0f;
        float damping = 1.0f;
        float amount = 0.0f;
    };

    struct Switches
    {
        bool pingPong = false;
        bool wide = false;
    };

    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Falls silent, with the time and the feedback already at these settings. */
    void reset (int variantIndex, Settings newSettings, Switches switches, float bpm) noexcept;

    void setRandomSeed (juce::int64 seed) noexcept { flutterGate.setRandomSeed (seed); }

    /** Empties the lines, if the variant is another than the one in use. */
    void resetOnTypeChange (int variantIndex) noexcept;

    /** Once a block, ahead of process. It works from the settings of the last block. */
    void updateDelayTargets (float bpm) noexcept;

    void process (StereoBlock block, Settings newSettings, Switches switches) noexcept;

private:
    using Type = DelayVariant::Type;

    /** A value for each channel. */
    struct Pair
    {
        float left = 0.0f, right = 0.0f;
    };

    static constexpr std::array tapFactors { 0.11f, 0.17f, 0.27f, 0.37f };

    void startVariant (DelayVariant newVariant) noexcept;
    void takeSettings (Settings newSettings) noexcept;
    void updateDelayTime() noexcept;
    float syncedDelay() noexcept;
    Pair freeDelays() const noexcept;
    float squaredTime() const noexcept { return settings.time * settings.time; }
    double syncedRateHz() const noexcept;

    template <Type type>
    void runLoop (StereoBlock block, bool wide) noexcept;
    template <Type type>
    Pair nextDelays() noexcept;
    template <Type type>
    Pair treat (Pair signal) noexcept;
    Pair runTaps (Pair input, Pair delays, float feedback) noexcept;
    float nextFlutter() noexcept;
    Pair nextModulation() noexcept;

    void applyPingPong (StereoBlock block) noexcept;
    juce::Reverb::Parameters diffusion (bool wide) const noexcept;

    DelayVariant variant;
    Settings settings;
    float sampleRate = InletDefinitions::defaultSampleRate;
    float tempo = InletDefinitions::defaultBpm;
    double division = 1.0; // beats

    StereoRing delayLine;
    std::array<StereoRing, tapFactors.size()> tapLines;
    juce::SmoothedValue<float> delayLeft, delayRight; // samples
    juce::dsp::FirstOrderTPTFilter<float> dampingFilter;
    juce::dsp::Compressor<float> compressor;

    juce::SmoothedValue<float> feedbackLevel;
    bool timeChanging = false;
    bool feedbackHold = false; // set while the time moves, and until the feedback has dropped

    FlutterGate flutterGate;
    juce::SmoothedValue<float> gate;
    PolyBlepOscillator flutterLfo, modLfoLeft, modLfoRight;
    PolyBlepOscillator duckLfo { .waveform = PolyBlepOscillator::Waveform::cosine };

    float loFiCounter = 0.0f;
    Pair loFiHeld;

    PingPongPanner panner;
    bool pingPongRestarted = false;
    ReverbStage diffuser;
};
} // namespace Korvanth
