#pragma once

#include "controls/ParameterLinks.h"
#include "core/ParameterIds.h"
#include "graphs/FooterStrip.h"
#include "graphs/IconButton.h"

namespace Korvanth
{
/** The five switches that set how an LFO runs. */
class BezierGraphPlaybackControlsComponent final : public FooterStrip
{
public:
    static constexpr int buttonCount = 5;

    BezierGraphPlaybackControlsComponent (EditorContext& context, const LfoIds& ids);

    void resized() override;

private:
    juce::OwnedArray<IconButton> buttons;
    juce::OwnedArray<ButtonLink> links;
};
} // namespace Korvanth
