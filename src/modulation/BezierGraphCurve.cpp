#include "modulation/BezierGraphCurve.h"

#include "core/Limits.h"

namespace Korvanth
{
void BezierGraphCurve::prepare (ParameterState& state, const juce::dsp::ProcessSpec& spec)
{
    constexpr auto followerMs = 0.025f;

    points.prepare (state);
    follower.prepare ({ spec.sampleRate, spec.maximumBlockSize, 1 });
    follower.setAttackTime (followerMs);
    follower.setReleaseTime (followerMs);
}

void BezierGraphCurve::settle (float phase) noexcept
{
    points.reset();
    follower.reset (std::abs (finiteLevelAt (phase)));
}

float BezierGraphCurve::evaluate (float phase) noexcept
{
    return 1.0f - clamp01 (follower.processSample (0, finiteLevelAt (phase)));
}

// Automation can leave the phase outside every segment, where the level may overflow and would stay in the follower.
float BezierGraphCurve::finiteLevelAt (float phase) noexcept
{
    const auto level = points.levelAt (phase);
    return std::isfinite (level) ? level : 1.0f;
}
} // namespace Korvanth
