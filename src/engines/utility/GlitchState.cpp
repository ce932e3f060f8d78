#include "engines/utility/GlitchState.h"

#include "engines/kit/Frames.h"

namespace Korvanth
{
void GlitchState::prepare (double newSampleRate)
{
    constexpr auto capacitySeconds = 8.0, rampSeconds = 0.02;

    sampleRate = static_cast<float> (newSampleRate);
    delayLine.prepare (static_cast<int> (capacitySeconds * newSampleRate));
    delayGlide.reset (newSampleRate, rampSeconds);
    gate.reset (newSampleRate, rampSeconds);
}

void GlitchState::reset() noexcept
{
    delayLine.clear();
    previousValue.reset();
}

void GlitchState::update (std::optional<Source> source) noexcept
{
    constexpr auto fixedTempo = 120.0f, jumpThreshold = 0.08f;

    const auto [value, cycleLength] = source.value_or (Source());
    isBound = source.has_value();
    span = std::trunc (sampleRate * 60.0f * (cycleLength * 4.0f) * (1.0f / fixedTempo));

    // The first value counts as a jump, but a source that is there from the start has none to hide.
    if (! previousValue.has_value() || std::abs (value - *previousValue) > jumpThreshold)
    {
        gate.setCurrentAndTargetValue (isBound && ! previousValue.has_value() ? 1.0f : 0.0f);
        gate.setTargetValue (1.0f);
        delayGlide.setCurrentAndTargetValue (value);
    }
    else
    {
        delayGlide.setTargetValue (value);
    }

    previousValue = value;
}

void GlitchState::process (StereoBlock block) noexcept
{
    if (! isBound)
        return;

    // The gate takes a step for each channel, so it opens in half its ramp's time.
    const auto delayAndGate = [this] (SampleRing& line, float input, float delay)
    {
        const auto output = line.read (delay) * gate.getNextValue();
        line.push (input);
        return output;
    };

    forEachFrame (block,
                  [&] (float& left, float& right)
                  {
                      const auto delay = delayGlide.getNextValue() * span;
                      left = delayAndGate (delayLine.left, left, delay);
                      right = delayAndGate (delayLine.right, right, delay);
                  });
}
} // namespace Korvanth
