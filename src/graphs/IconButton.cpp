/*
 * Paints a button as one filled icon, centred and scaled to 85% of the component's shorter side;
 * the toggle state picks the face, and press and hover pick the colour.
 */
#include "graphs/IconButton.h"

#include "controls/Icons.h"

namespace Korvanth
{
IconButton::IconButton (const juce::String& name, Face faceWhenOff, Face faceWhenOn)
    : Button (name),
      off (std::move (faceWhenOff)),
      on (std::move (faceWhenOn))
{
    // The one-face constructor passes an empty second face, so such a button does not announce
    // itself as toggleable.
    setToggleable (! on.icon.isEmpty());
}

void IconButton::paintButton (juce::Graphics& g, bool isPointedAt, bool isPressed)
{
    constexpr auto iconShare = 0.85f;

    const auto& face = getToggleState() ? on : off;
    const auto side = iconShare * static_cast<float> (std::min (getWidth(), getHeight()));
    const auto area = getLocalBounds().toFloat().withSizeKeepingCentre (side, side);

    g.setColour (isPressed ? face.down : (isPointedAt ? SillyColors::iconOver : face.normal));
    g.fillPath (face.icon, juce::AffineTransform::scale (side / Icons::boxSide).translated (area.getPosition()));
}
} // namespace Korvanth
