#pragma once

#include "engines/flanger/CombKernel.h"
#include "engines/flanger/FlangerKernel.h"
#include "engines/flanger/PhaserKernel.h"
#include "slots/ResponseCurve.h"

namespace Korvanth
{
/** Sends impulses through the flanger's kernels, for its viewer.

    The phasers run as they do in the engine. The combs and flangers get delays and feedbacks of their own, which
    show their teeth within one short transform. Nothing is cleared between two impulses.
*/
class FlangerResponse
{
public:
    FlangerResponse();

    void configure (const FlangerVariant& newVariant, const FlangerControls& newControls) noexcept;

    /** The magnitudes of one more impulse, valid until the next call. */
    std::span<const float, ImpulseSpectrum::binCount> computeResponse (size_t channel) noexcept;

private:
    float combSample (size_t channel, float input) noexcept;
    float flangerSample (size_t channel, float input) noexcept;
    float nextFlangerDelay() noexcept;
    void startAtTheFirstEcho() noexcept;

    FlangerVariant variant;
    FlangerControls controls;
    float feedbackGain = 0.0f, outputGain = 1.0f;

    PhaserKernel phaser;
    CombKernel comb;
    FlangerKernel flanger;
    ImpulseSpectrum spectrum;
    std::array<float, ImpulseSpectrum::impulseLength> response {};
};
} // namespace Korvanth
