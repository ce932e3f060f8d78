#pragma once

#include "editor/LimiterContainer.h"
#include "editor/LogoContainer.h"
#include "editor/MasterVolumeContainer.h"
#include "editor/PresetsContainer.h"

namespace Korvanth
{
/** The dark strip across the top of the window. */
class HeaderContainer final : public juce::Component
{
public:
    HeaderContainer (EditorContext& context, Service::PresetManager& presetManager);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    LogoContainer logo;
    PresetsContainer presets;
    MasterVolumeContainer masterVolume;
    LimiterContainer limiterLamp;
};
} // namespace Korvanth
