#pragma once

#include "controls/HelpMessage.h"
#include "controls/curve/CurveEditor.h"

namespace Korvanth
{
/** The editor of an LFO's curve, with the LFO's grid and its playhead. */
class BezierGraphComponent final : public CurveEditor
{
public:
    BezierGraphComponent (EditorContext& context, int lfo);

    void paint (juce::Graphics& g) override;
    void visibilityChanged() override;

private:
    void timerCallback() override;
    float getSnapStep() const override;
    void hoverChanged() override;

    int getGridCells() const;
    void movePlayhead();

    const ParameterRef grid, snap;
    ParameterWatcher gridWatcher;
    HelpMessage help;

    const Relaxed<float>& phase;
    float shownPhase = 0.0f;
};
} // namespace Korvanth
