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

float BezierGraphCurve::evaluate (float phase) noexcept
{
    // Automation can leave the phase outside every segment, where the level may overflow and would stay in the
    // follower.
    const auto level = points.levelAt (phase);
    return 1.0f - clamp01 (follower.processSample (0, std::isfinite (level) ? level : 1.0f));
}
} // namespace Korvanth
