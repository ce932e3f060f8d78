#pragma once

#include "controls/BindableHorizontalSliderComponent.h"
#include "editor/VisualizerSplatterComponent.h"

namespace Korvanth
{
/** The strip with the crossfade between the two chains. */
class MixerComponent final : public juce::Component
{
public:
    explicit MixerComponent (EditorContext& context);

    void resized() override;

private:
    VisualizerSplatterComponent picture;
    BindableHorizontalSliderComponent mix;
};
} // namespace Korvanth
