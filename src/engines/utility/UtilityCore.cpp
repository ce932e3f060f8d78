/*
 * Runs one of six effects on a block in place, all steered by a single value in 0..1 that each
 * mode maps to its own unit. prepare() sizes and readies every mode at once, and reset() clears
 * them together, so process() can change mode from block to block without any set-up.
 */
#include "engines/utility/UtilityCore.h"

#include "core/EffectDefinitions.h"
#include "engines/kit/Frames.h"

namespace Korvanth
{
namespace
{
/** Linear from silence to unity in the lower half, then on to +12 dB. */
float gainOf (float volume) noexcept
{
    constexpr auto decibelsPerUnit = 24.0f;
    // The two halves meet at 0.5 with a gain of 1. A volume of 0.75 gives +6 dB, and 1 gives +12
    // dB.
    return volume <= 0.5f ? 2.0f * volume : juce::Decibels::decibelsToGain (decibelsPerUnit * (volume - 0.5f));
}

/** Negative narrows, positive widens. */
float spreadOf (float width) noexcept
{
    return InletDefinitions::bipolarRangeSkewed.convertFrom0to1 (width);
}
} // namespace

void UtilityCore::prepare (const juce::dsp::ProcessSpec& spec)
{
    constexpr auto leftDelayMs = 4.25f, rightDelayMs = 8.25f;

    gain.prepare (spec);
    prepareSafetyCompressor (compressor, spec);
    panner.prepare (spec);

    leftDelay = leftDelayMs * static_cast<float> (spec.sampleRate) / 1000.0f;
    rightDelay = rightDelayMs * static_cast<float> (spec.sampleRate) / 1000.0f;
    // The ring is shared by both sides, so the longer delay sets its size: at 48 kHz the left side
    // needs 204 samples and the right 396.
    stereoDelay.prepare (static_cast<int> (rightDelay));
    widthMixer.prepare (spec);

    shifter.prepare (spec.sampleRate);
    latch.prepare (spec.sampleRate);
    glitch.prepare (spec.sampleRate);
}

void UtilityCore::reset (float value) noexcept
{
    gain.reset (gainOf (value));
    compressor.reset();
    panner.reset (value);
    stereoDelay.clear();
    // Uses the same mapping as applyStereoizer(), so the mix starts where the first block will
    // want it.
    widthMixer.reset (std::abs (spreadOf (value)));
    shifter.reset();
    latch.reset();
    glitch.reset();
}

void UtilityCore::process (StereoBlock block, Mode mode, float value, bool isMono) noexcept
{
    // Folding comes before the mode, so panning and widening still act on the mono signal.
    if (isMono && mode != Mode::latch && mode != Mode::glitch)
        forEachFrame (block, [] (float& left, float& right) { left = right = 0.5f * monoFoldGain * (left + right); });

    switch (mode)
    {
        case Mode::volume: applyVolume (block, value); break;
        case Mode::pan: panner.process (block, value); break;
        case Mode::stereoizer: applyStereoizer (block, value); break;
        case Mode::frequencyShifter:
            shifter.processBlock (block, InletUTILITYDefinitions::shiftRange.convertFrom0to1 (value));
            break;
        case Mode::latch: latch.process (block); break;
        case Mode::glitch: glitch.process (block); break;
    }
}

void UtilityCore::applyVolume (StereoBlock block, float volume) noexcept
{
    gain.process (block, gainOf (volume));
    // The compressor follows the gain so that it sees the boosted level, and the clipper comes
    // last to catch what is left.
    processFrames (block, [this] (size_t channel, float sample)
                   { return compressor.processSample (static_cast<int> (channel), sample); });
    clipBlock (block);
}

void UtilityCore::applyStereoizer (StereoBlock block, float width) noexcept
{
    const auto spread = spreadOf (width);

    const auto narrow = [] (float& left, float& right) { left = right = foldTowardsLeft (left, right); };
    const auto widen = [this] (float& left, float& right)
    {
        // The delayed sample is read before the current one is pushed. The exchange puts the
        // delayed one into the block and hands the original to the ring.
        stereoDelay.left.push (std::exchange (left, stereoDelay.left.read (leftDelay)));
        stereoDelay.right.push (std::exchange (right, stereoDelay.right.read (rightDelay)));
    };

    widthMixer.pushDry (block);

    if (spread > 0.0f)
        forEachFrame (block, widen);
    else
        forEachFrame (block, narrow);

    // The sign of the spread has already chosen the effect, so only its size sets the amount of
    // it.
    widthMixer.mixWet (block, std::abs (spread));
}
} // namespace Korvanth
