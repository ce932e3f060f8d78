#pragma once

#include "controls/PresetSaveDialog.h"
#include "graphs/BezierGraphEncapsulatorComponent.h"
#include "graphs/BezierGraphMacroContainer.h"
#include "graphs/GraphSelection.h"

namespace Korvanth
{
/** The middle panel: the rack of LFO tiles over the frame of the selected LFO. It owns the curves' one save dialog. */
class GraphComponent final : public juce::Component
{
public:
    GraphComponent (EditorContext& context, GraphPresetManagers& presetManagers);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void showGraph();
    void askToSave (BezierGraphPreset& bar, const juce::File& folder);

    BezierGraphMacroContainer rack;
    juce::OwnedArray<BezierGraphEncapsulatorComponent> frames;

    GraphSelection selection;
    HelpMessage help;
    PresetSaveDialog saveDialog;
};
} // namespace Korvanth
