/*
 * Runs each channel through a feedback delay whose length comes from the sweep control and the
 * variant. The length is aimed at once a block, while each frame takes a single step of the glide
 * for both channels, so that they stay together. In a wide variant the right channel reads 15 ms
 * further back.
 */
#include "engines/flanger/CombKernel.h"

#include "core/EffectDefinitions.h"

namespace Korvanth
{
void CombKernel::process (StereoBlock block) noexcept
{
    constexpr auto positiveOffsetMs = 2.5, negativeOffsetMs = 0.1, wideLagMs = 15.0;
    constexpr auto extendedStretch = 10.0;

    const auto stretch = variant.extended ? extendedStretch : 1.0;
    // At a sweep of zero a positive comb has 2.5 + 2.5 = 5 ms, or 25 + 2.5 = 27.5 ms when
    // extended, and a negative one 0.1 ms in both cases.
    const auto delayMs =
        variant.negative
            ? InletFLNGRDefinitions::negativeScaleMs * controls.sweep * stretch + negativeOffsetMs
            : (InletFLNGRDefinitions::positiveScaleMs * controls.sweep + positiveOffsetMs) * stretch + positiveOffsetMs;
    const auto rightLag = variant.wide ? toSamples (wideLagMs) : 0.0f;

    glideTo (toSamples (delayMs));

    forEachFrame (block,
                  [&] (float& left, float& right)
                  {
                      const auto delay = clampDelay (nextDelay());
                      left = processSample (0, left, delay);
                      right = processSample (1, right, delay + rightLag);
                  });
}
} // namespace Korvanth
