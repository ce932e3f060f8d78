#pragma once

#include "modulation/CurvePointSet.h"

namespace Korvanth
{
/** An LFO's curve: turns a phase into the LFO's output. */
class BezierGraphCurve
{
public:
    explicit BezierGraphCurve (int lfo) : points (CurveIds::lfo (lfo)) {}

    void addParameters (ParameterList& list) const { points.addParameters (list); }
    void prepare (ParameterState& state, const juce::dsp::ProcessSpec& spec);

    /** Takes the curve as it stands, with the output already at this phase. */
    void settle (float phase) noexcept;

    void refresh() noexcept { points.refresh(); }

    /** Call once a block, with a phase in 0..1. The output lies in 0..1. */
    float evaluate (float phase) noexcept;

private:
    float finiteLevelAt (float phase) noexcept;

    BezierGraphPointSet points;
    juce::dsp::BallisticsFilter<float> follower;
};
} // namespace Korvanth
