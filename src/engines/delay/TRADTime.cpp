/*
 * Writes the input and its returning echoes to a delay line, and replaces the block with the
 * echoes alone. Once a block, updateDelayTargets works from the previous settings, then process
 * takes the new ones, aims the ramps at the real delays and runs a loop compiled for the current
 * type. Ping-pong and diffusion follow the loop, so they colour the output but not the feedback.
 * The tempo and the division are kept between calls and link the synced delay to the oscillators'
 * rates.
 */
#include "engines/delay/TRADTime.h"

#include "engines/kit/Frequencies.h"

namespace Korvanth
{
namespace
{
constexpr auto maximumDelaySeconds = 4.0f;

/** Where the time control ends in free timing: beyond the line, so its top tenth all gives the longest delay. */
constexpr auto freeSpanSeconds = 5.0f;

/** The tempo-locked oscillators run at this over the tempo and the division: faster tempos make them slower. */
constexpr auto syncedRateNumerator = 120.0;

constexpr std::array divisions { 0.0625f, 0.125f, 0.25f, 0.5f, 1.0f, 2.0f, 4.0f, 8.0f, 16.0f, 32.0f }; // beats
// In the order of DelayVariant::Timing, which indexes it.
constexpr std::array timingFactors { 1.0f, 1.0f, 0.6666667f, 1.5f };
} // namespace

void TRADTime::prepare (const juce::dsp::ProcessSpec& spec)
{
    constexpr auto tapSeconds = 0.5f;
    constexpr auto rampSeconds = 0.16, feedbackRampSeconds = 0.32;

    sampleRate = static_cast<float> (spec.sampleRate);
    delayLine.prepare (static_cast<int> (maximumDelaySeconds * sampleRate));

    for (auto& line : tapLines)
        line.prepare (static_cast<int> (tapSeconds * sampleRate));

    for (auto* smoother : { &delayLeft, &delayRight, &gate })
        smoother->reset (spec.sampleRate, rampSeconds);

    feedbackLevel.reset (spec.sampleRate, feedbackRampSeconds);

    dampingFilter.prepare (spec);
    panner.prepare (spec.sampleRate);
    diffuser.prepare (spec);
    prepareCompressor (compressor, spec, { .thresholdDb = 0.0f, .ratio = 1.5f, .attackMs = 1.5f, .releaseMs = 25.0f });

    for (auto* lfo : { &flutterLfo, &duckLfo, &modLfoLeft, &modLfoRight })
        lfo->sampleRate = spec.sampleRate;
}

// The variant and settings must be in place before the targets are worked out, and the tempo
// before updateDelayTime. The ramps then jump to their targets, so the first block starts without
// a glide.
void TRADTime::reset (int variantIndex, Settings newSettings, Switches switches, float bpm) noexcept
{
    constexpr auto warbleLeftHz = 2.17, warbleRightHz = 1.17;

    startVariant (DelayVariant::fromIndex (variantIndex));
    takeSettings (newSettings);
    // updateDelayTargets may read the division before syncedDelay has worked out a new one.
    division = 1.0;
    updateDelayTargets (bpm);
    updateDelayTime();

    for (auto* delay : { &delayLeft, &delayRight })
        delay->setCurrentAndTargetValue (delay->getTargetValue());

    feedbackLevel.setCurrentAndTargetValue (settings.feedback);
    feedbackHold = false;
    flutterGate.reset();
    gate.setCurrentAndTargetValue (0.0f);
    loFiCounter = 0.0f;
    loFiHeld = {};

    for (auto* lfo : { &flutterLfo, &duckLfo, &modLfoLeft, &modLfoRight })
        lfo->phase = 0.0;

    // For the slapback warble. Vibrato and tremolo get their own rates again at the next
    // updateDelayTargets.
    modLfoLeft.setFrequency (warbleLeftHz);
    modLfoRight.setFrequency (warbleRightHz);

    dampingFilter.reset();
    compressor.reset();
    panner.reset (switches.pingPong);
    diffuser.reset (diffusion (switches.wide));
}

// The timing counts as well as the type: going from free to dotted also empties the lines.
void TRADTime::resetOnTypeChange (int variantIndex) noexcept
{
    if (const auto wanted = DelayVariant::fromIndex (variantIndex); wanted != variant)
        startVariant (wanted);
}

void TRADTime::startVariant (DelayVariant newVariant) noexcept
{
    variant = newVariant;
    // Makes the next ping-pong block begin its swing afresh.
    pingPongRestarted = false;
    delayLine.clear();

    for (auto& line : tapLines)
        line.clear();
}

// A smoothed value restarts its ramp only when its target changes, and these targets differ
// slightly from those of process. At 48 kHz and a time of 0.5, free timing gets 60000 samples here
// and 60004 there. With a ramp of 7680 steps, a block of 512 frames therefore covers about a
// fifteenth of the distance left.
void TRADTime::updateDelayTargets (float bpm) noexcept
{
    // process sets other targets, so the ramps start anew in every block: the delay eases in, like a tape's speed.
    delayLeft.setTargetValue (freeSpanSeconds * squaredTime() * sampleRate);
    delayRight.setTargetValue (freeSpanSeconds * squaredTime() * sampleRate);

    if (variant.type == Type::tremolo)
    {
        // The two channels run at different rates, so their modulation drifts apart: 7.03 to 17.13
        // Hz on the left and 9.04 to 18.14 Hz on the right.
        modLfoLeft.setFrequency (settings.damping * 10.1 + 7.03);
        modLfoRight.setFrequency (settings.damping * 9.1 + 9.04);
    }
    else if (variant.type == Type::vibrato)
    {
        modLfoLeft.setFrequency (settings.damping * 8.1 + 1.03);
        modLfoRight.setFrequency (settings.damping * 9.1 + 3.03);
    }

    // In free timing one cycle spans two delays: a time of 0.5 is 1.25 s, which gives about 0.4
    // Hz. The small addend bounds the rate at short times. A synced rate uses the division and the
    // tempo left by earlier calls, as the tempo is stored after it.
    duckLfo.setFrequency (variant.isFree() ? 1.0 / (2.0 * freeSpanSeconds * squaredTime() + 0.0001) : syncedRateHz());
    tempo = std::clamp (bpm, InletDefinitions::slowestBpm, InletDefinitions::fastestBpm);
}

void TRADTime::process (StereoBlock block, Settings newSettings, Switches switches) noexcept
{
    takeSettings (newSettings);
    updateDelayTime();

    // A moving time fades the feedback out. Once it rests, the hold leaves the target at zero
    // until the level has dropped below the release level, and only then does the feedback return.
    if (timeChanging)
        feedbackLevel.setTargetValue (0.0f);
    else if (! feedbackHold)
        feedbackLevel.setTargetValue (settings.feedback);

    // The gate keeps time in all types, though only trad uses its flutter.
    flutterGate.advance (static_cast<double> (block.getNumSamples()) / sampleRate, settings.amount);
    gate.setTargetValue (flutterGate.isOpen() ? 1.0f : 0.0f);
    flutterLfo.setFrequency (flutterGate.getRateHz());

    const auto cutoff = cutoffFrequency (1.0f - settings.damping);
    dampingFilter.setCutoffFrequency (limitFilterFrequency (cutoff, sampleRate));

    // The type becomes a template argument, so the loop has no branch on it in each frame.
    switch (variant.type)
    {
        case Type::trad: runLoop<Type::trad> (block, switches.wide); break;
        case Type::multiTap: runLoop<Type::multiTap> (block, switches.wide); break;
        case Type::loFi: runLoop<Type::loFi> (block, switches.wide); break;
        case Type::duck: runLoop<Type::duck> (block, switches.wide); break;
        case Type::diffuse: runLoop<Type::diffuse> (block, switches.wide); break;
        case Type::doubler: runLoop<Type::doubler> (block, switches.wide); break;
        case Type::slapback: runLoop<Type::slapback> (block, switches.wide); break;
        case Type::slapbackWarble: runLoop<Type::slapbackWarble> (block, switches.wide); break;
        // Vibrato ignores the wide switch, so both channels keep the same base delay.
        case Type::vibrato: runLoop<Type::vibrato> (block, false); break;
        case Type::tremolo: runLoop<Type::tremolo> (block, switches.wide); break;
    }

    // Set after the loop, which may clear it, so that the hold outlasts the last block in which
    // the time moved.
    feedbackHold |= timeChanging;

    if (switches.pingPong)
        applyPingPong (block);

    if (variant.type == Type::diffuse)
        diffuser.process (block, diffusion (switches.wide));
}

void TRADTime::takeSettings (Settings newSettings) noexcept
{
    constexpr auto shortestTime = 0.0001f;

    // Keeps the squared time above zero, as the ping-pong rate divides by it. The comparison comes
    // after this, so movement below the limit does not count as a change.
    newSettings.time = std::max (shortestTime, newSettings.time);
    timeChanging = newSettings.time != settings.time;
    settings = newSettings;
}

void TRADTime::updateDelayTime() noexcept
{
    auto targets = freeDelays();

    if (! variant.isFree())
        targets.left = targets.right = syncedDelay();

    delayLeft.setTargetValue (targets.left);
    delayRight.setTargetValue (targets.right);
}

// Also stores the division for syncedRateHz. The time picks a step by truncation: 0.5 * 9 is 4.5,
// so step 4, one beat. Dotted at 120 bpm and 48 kHz, that is 1.5 beats or 36000 samples. The last
// step needs a time of exactly 1.
float TRADTime::syncedDelay() noexcept
{
    const auto samplesPerMinute = 60.0f * sampleRate;
    const auto index = static_cast<size_t> (settings.time * (divisions.size() - 1));

    division = divisions[index] * timingFactors[static_cast<size_t> (variant.timing)];
    return static_cast<float> (std::trunc (samplesPerMinute * division / tempo));
}

TRADTime::Pair TRADTime::freeDelays() const noexcept
{
    /** In seconds. */
    struct Span
    {
        float shortest, swept;
    };

    const auto [left, right] = [this]() -> std::pair<Span, Span>
    {
        switch (variant.type)
        {
            case Type::doubler: return { { 0.001f, 0.029f }, { 0.001f, 0.024f } };
            case Type::slapback:
            case Type::slapbackWarble: return { { 0.045f, 0.145f }, { 0.015f, 0.19f } };
            case Type::vibrato: return { { 0.035f, 0.025f }, { 0.035f, 0.025f } };
            case Type::tremolo: return { { 0.07f, 0.135f }, { 0.07f, 0.145f } };
            default: return { { 0.0001f, freeSpanSeconds }, { 0.0001f, freeSpanSeconds } };
        }
    }();

    // Squaring gives finer control over short delays. A slapback at a time of 0.5 has 45 + 0.25 *
    // 145 = 81.25 ms on the left.
    const auto samplesFor = [this] (Span span, float control)
    { return std::trunc (sampleRate * (control * control) * span.swept + sampleRate * span.shortest); };

    // The single echoes take the right channel's time from the feedback control, which is free
    // because runLoop scales their feedback to zero.
    return { samplesFor (left, settings.time),
             samplesFor (right, variant.isSingleEcho() ? settings.feedback : settings.time) };
}

double TRADTime::syncedRateHz() const noexcept
{
    // At 120 bpm a division of one beat gives 1 Hz, and at 60 bpm 2 Hz. The clamped tempo and the
    // positive divisions keep the divisor above zero.
    return syncedRateNumerator / (tempo * division);
}

// Each frame reads the lines before it pushes to them. Treatment, compression and saturation act
// on what is written, so they build up with each repeat.
template <TRADTime::Type type>
void TRADTime::runLoop (StereoBlock block, bool wide) noexcept
{
    constexpr auto wideSeconds = 0.0025f, holdReleaseLevel = 0.25f;
    constexpr auto isDamped = DelayVariant { type }.isDamped();
    constexpr auto feedbackScale = DelayVariant { type }.isSingleEcho() ? 0.0f : type == Type::vibrato ? 0.5f : 1.0f;
    const auto rightOffset = wide ? wideSeconds * sampleRate : 0.0f;

    const auto runFrame = [&] (float& left, float& right)
    {
        auto delays = nextDelays<type>();
        delays.right += rightOffset;
        Pair echo { delayLine.left.read (delays.left), delayLine.right.read (delays.right) };

        if constexpr (isDamped)
            echo = { dampingFilter.processSample (0, echo.left), dampingFilter.processSample (1, echo.right) };

        // Checked in each frame, as the level may pass the threshold within a block. The target
        // itself changes at the next block at the earliest.
        feedbackHold &= feedbackLevel.getCurrentValue() >= holdReleaseLevel;
        const auto feedback = feedbackLevel.getNextValue() * feedbackScale;
        auto returned = echo;

        if constexpr (type == Type::multiTap)
        {
            constexpr auto multiTapFeedback = 0.95f;
            const auto taps = runTaps ({ left, right }, delays, feedback);
            returned = { (taps.left * settings.amount + echo.left) * multiTapFeedback,
                         (taps.right * settings.amount + echo.right) * multiTapFeedback };
        }

        // Feedback is subtracted, so successive repeats alternate in polarity. The tanh below
        // keeps what is stored within -1..1, whatever the feedback adds.
        const auto sent = treat<type> ({ left - feedback * returned.left, right - feedback * returned.right });
        delayLine.left.push (std::tanh (compressor.processSample (0, sent.left)));
        delayLine.right.push (std::tanh (compressor.processSample (1, sent.right)));

        // The output goes in last, because left and right hold the input until here.
        left = echo.left;
        right = echo.right;
    };

    forEachFrame (block, runFrame);
}

// Advances the delay ramps, so it must run exactly once a frame.
template <TRADTime::Type type>
TRADTime::Pair TRADTime::nextDelays() noexcept
{
    Pair delays { delayLeft.getNextValue(), delayRight.getNextValue() };

    if constexpr (type == Type::trad)
    {
        const auto flutter = nextFlutter();
        // Both channels get the same flutter, which leaves the stereo image in place.
        delays = { delays.left + flutter, delays.right + flutter };
    }
    else if constexpr (type == Type::slapbackWarble || type == Type::vibrato)
    {
        constexpr auto depthSeconds = type == Type::vibrato ? Pair { 0.00125f, 0.00125f } : Pair { 0.00035f, 0.00135f };
        const auto modulation = nextModulation();
        delays.left += sampleRate * modulation.left * depthSeconds.left;
        delays.right += sampleRate * modulation.right * depthSeconds.right;
    }

    return delays;
}

template <TRADTime::Type type>
TRADTime::Pair TRADTime::treat (Pair signal) noexcept
{
    [[maybe_unused]] const auto amount = settings.amount;

    if constexpr (type == Type::loFi)
    {
        constexpr auto longestHoldSeconds = 0.0001f;

        // A sample and hold, with one counter for both channels. At 48 kHz and full amount the
        // limit is 4.8: a value is taken, repeated while the counter reads 0 to 4, and replaced
        // when it reads 5, so it lasts six frames. At zero amount the test passes in every frame
        // and the signal is unchanged.
        if (loFiCounter++ >= sampleRate * amount * longestHoldSeconds)
        {
            loFiCounter = 0.0f;
            loFiHeld = signal;
        }

        return loFiHeld;
    }
    else if constexpr (type == Type::duck)
    {
        // The gain peaks at 1 for any amount. At 0.5 it swings between 1 and 0, and above that its
        // low end turns negative.
        const auto gain = amount * static_cast<float> (duckLfo.getAndAdvance()) + (1.0f - amount);
        return { signal.left * gain, signal.right * gain };
    }
    else if constexpr (type == Type::tremolo)
    {
        const auto tremble = [amount] (float sample, float lfo)
        {
            const auto modulated = 0.5f * sample * (lfo + 1.0f);
            // At full amount this is just the modulated sample, from silence to full level. At
            // zero it still trembles: a sample of 1 swings between 0.5 and -0.25.
            return 0.25f * (sample * (amount - 1.0f) + modulated * amount) + 0.75f * modulated;
        };

        const auto modulation = nextModulation();
        return { tremble (signal.left, modulation.left), tremble (signal.right, modulation.right) };
    }
    else
    {
        return signal;
    }
}

// Four short feedback lines, tuned a little longer than the main delay: 1000 samples give taps at
// 1110, 1170, 1270 and 1370. Their own feedback is scaled well below 1, so they die away by
// themselves.
TRADTime::Pair TRADTime::runTaps (Pair input, Pair delays, float feedback) noexcept
{
    constexpr auto inputLevel = 0.5f, tapFeedback = 0.45f, sumLimit = 2.0f;

    // The member pointer selects the channel, so both run through the same code.
    const auto sumTaps = [&] (SampleRing StereoRing::*channel, float sample, float delay)
    {
        auto sum = 0.0f, sign = 1.0f;

        for (size_t i = 0; i < tapLines.size(); ++i, sign = -sign)
        {
            auto& line = tapLines[i].*channel;
            const auto tap = line.read (std::max (1.0f, delay) * (1.0f + tapFactors[i]));
            line.push (juce::dsp::FastMathApproximations::tanh (inputLevel * sample - tap * feedback * tapFeedback));
            // Signs alternate from tap to tap, and the limit applies after each addition, not just
            // to the final sum.
            sum = std::clamp (sum + sign * tap, -sumLimit, sumLimit);
        }

        return sum;
    };

    return { sumTaps (&StereoRing::left, input.left, delays.left),
             sumTaps (&StereoRing::right, input.right, delays.right) };
}

float TRADTime::nextFlutter() noexcept
{
    constexpr auto depthSeconds = 0.00125f;

    const auto depth = gate.getNextValue() * sampleRate * depthSeconds * settings.amount;
    // Adding 1 to the oscillator means that flutter only lengthens the delay. At 48 kHz and full
    // amount the depth is 60 samples, so it ranges from 0 to 120.
    const auto flutter = depth > 0.0f ? depth * (static_cast<float> (flutterLfo.getSample()) + 1.0f) : 0.0f;
    // Advances even while the gate is shut, so the phase runs on without a break.
    flutterLfo.advance();
    return flutter;
}

TRADTime::Pair TRADTime::nextModulation() noexcept
{
    return { static_cast<float> (modLfoLeft.getAndAdvance()), static_cast<float> (modLfoRight.getAndAdvance()) };
}

void TRADTime::applyPingPong (StereoBlock block) noexcept
{
    // Restarts once after startVariant. Switching ping-pong off and on again within a variant
    // carries on from the phase where it stopped.
    if (! std::exchange (pingPongRestarted, true))
        panner.restart();

    // In free timing one full swing lasts one delay: a time of 0.5 gives 1 / 1.25 = 0.8 Hz.
    panner.process (block, variant.isFree() ? 1.0 / (freeSpanSeconds * squaredTime()) : syncedRateHz());
}

juce::Reverb::Parameters TRADTime::diffusion (bool wide) const noexcept
{
    const auto amount = settings.amount;

    // More amount trades a little dry level for reverb. At zero the wet level is 0 and the dry
    // 0.6; at full they are 0.09 and 0.5. The wide switch adds 0.25 to the width throughout.
    return { .roomSize = 0.95f * amount,
             .damping = 0.125f,
             .wetLevel = 0.09f * amount,
             .dryLevel = 0.6f - 0.1f * amount,
             .width = 0.35f * amount + (wide ? 0.5f : 0.25f) };
}
} // namespace Korvanth
