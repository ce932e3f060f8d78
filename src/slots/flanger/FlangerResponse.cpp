/*
 * Runs an impulse through the phaser, comb or flanger kernel, as the variant's family decides, and
 * turns the result into magnitudes. configure must come before computeResponse, since it sets the
 * delays and gains that the sample functions read. One array serves as impulse, output and
 * spectrum in turn.
 */
#include "slots/flanger/FlangerResponse.h"

#include "core/EffectDefinitions.h"

namespace Korvanth
{
namespace
{
using Family = FlangerVariant::Family;

constexpr double positiveScaleMs = InletFLNGRDefinitions::positiveScaleMs;
constexpr double negativeScaleMs = InletFLNGRDefinitions::negativeScaleMs;
} // namespace

FlangerResponse::FlangerResponse()
{
    phaser.prepare (ImpulseSpectrum::spec);
    comb.prepare (ImpulseSpectrum::spec);
    flanger.prepare (ImpulseSpectrum::spec);
}

void FlangerResponse::configure (const FlangerVariant& newVariant, const FlangerControls& newControls) noexcept
{
    constexpr auto maxCombFeedback = 0.99f;

    variant = newVariant;
    controls = newControls;

    switch (variant.family)
    {
        case Family::phaser: phaser.configure (variant, controls); break;

        case Family::comb:
            // Changes the stored copy, so the offset reaches both the kernel and feedbackGain
            // below. The cap keeps the sum under 1.
            controls.feedback = std::min (controls.feedback + CombKernel::feedbackOffset, maxCombFeedback);
            comb.configure (variant, controls);
            // The added 0.1 or 2.5 ms keeps the delay above zero when sweep is 0. An extended comb
            // triples that part too, so a positive one starts at 7.5 ms.
            comb.delaySmoother.setTargetValue (
                comb.toSamples ((variant.extended ? 3.0 : 1.0)
                                * (variant.negative ? negativeScaleMs * controls.sweep + 0.1
                                                    : positiveScaleMs * controls.sweep + 2.5)));
            break;

        case Family::flanger:
            flanger.configure (variant, controls);
            outputGain = flanger.outputGain();
            break;
    }

    // Must follow the switch, because the comb case alters the feedback.
    feedbackGain = InletDefinitions::narrowUnitRange.convertFrom0to1 (controls.feedback);
}

std::span<const float, ImpulseSpectrum::binCount> FlangerResponse::computeResponse (size_t channel) noexcept
{
    // Sets the first sample to 1 and all others to 0, which also wipes the magnitudes of the
    // previous call.
    response = { 1.0f };

    // Each sample is read as input and then overwritten with its output, so no second buffer is
    // needed.
    for (auto& sample : response)
    {
        switch (variant.family)
        {
            case Family::phaser: sample = phaser.processSample (channel, sample); break;
            case Family::comb: sample = combSample (channel, sample); break;
            case Family::flanger: sample = flangerSample (channel, sample); break;
        }
    }

    startAtTheFirstEcho();
    spectrum.transform (response);
    return std::span (response).first<ImpulseSpectrum::binCount>();
}

// A flanger's delay may be longer than the samples that are transformed. Its first echo would then show only in the
// tail of the next impulse, which may come seconds later, and the picture would stay empty until then.
void FlangerResponse::startAtTheFirstEcho() noexcept
{
    constexpr auto transformed = 1 << ImpulseSpectrum::fftOrder;
    constexpr auto silence = 1.0e-6f; // -120 dB, far below the viewer's bottom

    const auto isHeard = [] (float sample) { return std::abs (sample) > silence; };
    const auto firstHeard = std::ranges::find_if (response, isHeard);

    // Nothing is moved if all is silent or if the echo already begins within the transformed
    // samples.
    if (firstHeard == response.end() || firstHeard < response.begin() + transformed)
        return;

    // A shift in time changes the phases of a spectrum but not its magnitudes. Copying forwards is
    // fine for the overlap, as the target lies before the source.
    const auto end = std::copy (firstHeard, response.end(), response.begin());
    std::fill (end, response.end(), 0.0f);
}

float FlangerResponse::combSample (size_t channel, float input) noexcept
{
    const auto delayed = comb.read (channel, comb.delaySmoother.getNextValue());
    // With feedbackGain at 0.5 a negative comb feeds back 0.4 of the echo and a positive one -0.5.
    const auto gain = variant.negative ? 0.9f - feedbackGain : -feedbackGain;

    comb.write (channel, input + comb.limitSample (channel, gain * delayed));
    return comb.toneSample (channel, variant.negative ? delayed - input : delayed);
}

float FlangerResponse::flangerSample (size_t channel, float input) noexcept
{
    const auto delayed = flanger.read (channel, nextFlangerDelay());
    // Only a fixed negative flanger gets the 0.7 offset. A swept one uses the plain inverted
    // feedback.
    const auto gain = variant.negative && ! variant.swept ? 0.7f - feedbackGain : -feedbackGain;

    flanger.write (channel, input + flanger.limitSample (channel, gain * delayed));
    return outputGain * flanger.toneSample (channel, variant.negative ? delayed - input : delayed);
}

// Call once for each sample, as the swept branches advance the sweep and the smoother.
float FlangerResponse::nextFlangerDelay() noexcept
{
    const double length = controls.sweep;

    // A fixed delay is cut to whole samples and skips the smoother. At length 0.5 it is 1.6 times
    // the negative scale or 5.6 times the positive one.
    if (! variant.swept)
        return std::trunc (
            flanger.toSamples (variant.negative ? negativeScaleMs * (length + 1.1) : positiveScaleMs * (length + 5.1)));

    const auto swing = length * flanger.nextSweep();

    if (variant.negative)
    {
        // The delay is taken before the new target is set, so a target takes effect from the next
        // sample. The positive branch sets its target first.
        const auto delay = flanger.delaySmoother.getNextValue();
        flanger.delaySmoother.setTargetValue (flanger.toSamples (negativeScaleMs * (swing + 0.5 * length + 0.6)));
        return delay;
    }

    flanger.delaySmoother.setTargetValue (flanger.toSamples (positiveScaleMs * (swing + 2.0 * length + 3.1)));
    return flanger.nextDelay();
}
} // namespace Korvanth
