#pragma once

#include "graphs/BezierGraphComponent.h"
#include "graphs/BezierGraphControlsComponent.h"
#include "graphs/BezierGraphHeaderContainer.h"

namespace Korvanth
{
/** The frame of one LFO: the header strip, the curve editor and the footer. */
class BezierGraphEncapsulatorComponent final : public juce::Component
{
public:
    BezierGraphEncapsulatorComponent (EditorContext& context, int lfo, GraphPresetManager& presetManager);

    BezierGraphPreset& getPresetBar() noexcept { return footer.presetBar; }

    void resized() override;
    void visibilityChanged() override;

private:
    BezierGraphHeaderContainer header;
    BezierGraphComponent curve;
    BezierGraphControlsComponent footer;
};
} // namespace Korvanth
