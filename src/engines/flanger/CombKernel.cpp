#include "engines/flanger/CombKernel.h"

#include "core/EffectDefinitions.h"

namespace Korvanth
{
void CombKernel::process (StereoBlock block) noexcept
{
    constexpr auto positiveOffsetMs = 2.5, negativeOffsetMs = 0.1, wideLagMs = 15.0;

    const auto stretch = variant.extended ? 10.0 : 1.0;
    const auto delayMs =
        variant.negative
            ? InletFLNGRDefinitions::negativeScaleMs * controls.sweep * stretch + negativeOffsetMs
            : (InletFLNGRDefinitions::positiveScaleMs * controls.sweep + positiveOffsetMs) * stretch + positiveOffsetMs;
    const auto rightLag = variant.wide ? toSamples (wideLagMs) : 0.0f;

    delaySmoother.setTargetValue (toSamples (delayMs));

    auto* left = block.getChannelPointer (0);
    auto* right = block.getChannelPointer (1);

    for (size_t i = 0; i < block.getNumSamples(); ++i)
    {
        const auto delay = clampDelay (nextDelay());
        left[i] = processSample (0, left[i], delay);
        right[i] = processSample (1, right[i], delay + rightLag);
    }
}
} // namespace Korvanth
