#pragma once

#include "graphs/BezierGraphPlaybackControlsComponent.h"
#include "graphs/BezierGraphPreset.h"
#include "graphs/BezierGraphRateComponent.h"
#include "graphs/BezierGraphViewerControlsComponent.h"

namespace Korvanth
{
/** The footer below an LFO's curve: four strips side by side, on a background with dividers. */
class BezierGraphControlsComponent final : public juce::Component
{
public:
    BezierGraphControlsComponent (EditorContext& context, int lfo, GraphPresetManager& presetManager);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override { help.clearHelpLine(); }

    BezierGraphPreset presetBar;

private:
    BezierGraphViewerControlsComponent viewStrip;
    BezierGraphRateComponent rateControl;
    BezierGraphPlaybackControlsComponent playbackStrip;
    HelpMessage help;
};
} // namespace Korvanth
