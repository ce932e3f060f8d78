#include "graphs/BezierGraphEncapsulatorComponent.h"

#include "controls/Proportions.h"

namespace Korvanth
{
BezierGraphEncapsulatorComponent::BezierGraphEncapsulatorComponent (EditorContext& context, int lfo,
                                                                    GraphPresetManager& presetManager)
    : header (context),
      curve (context, lfo),
      footer (context, lfo, presetManager)
{
    addAndMakeVisible (header);
    addChildComponent (curve);
    addAndMakeVisible (footer);
    setInterceptsMouseClicks (false, true);
}

void BezierGraphEncapsulatorComponent::resized()
{
    constexpr auto headerShare = 0.0075f, curveShare = 0.875f, footerShare = 0.125f;

    const auto headerHeight = partOf (getHeight(), headerShare);
    const auto curveHeight = partOf (getHeight(), curveShare);

    // The footer covers the curve's last few rows.
    header.setBounds (0, 0, getWidth(), headerHeight);
    curve.setBounds (0, headerHeight, getWidth(), curveHeight);
    footer.setBounds (0, curveHeight, getWidth(), partOf (getHeight(), footerShare));
}

// The curve editor ticks while it is visible, and JUCE does not tell it when its parent is hidden.
void BezierGraphEncapsulatorComponent::visibilityChanged()
{
    curve.setVisible (isVisible());
}
} // namespace Korvanth
