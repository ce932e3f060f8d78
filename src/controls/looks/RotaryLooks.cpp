/*
 * Draws a round knob in layers, from the shadow up to the pointer, with colours and shadow taken
 * from the Style that each derived look passes to its constructor.
 */
#include "controls/looks/RotaryLooks.h"

#include "controls/looks/SliderParts.h"

namespace Korvanth
{
void KnobLook::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position,
                                 float startAngle, float endAngle, juce::Slider&)
{
    // A slider of 50 by 50 gets a radius of 25 - 5 = 20. The margin comes from the height even if
    // the width is smaller, so a narrow slider can end up below 1 and draws nothing.
    const auto radius = static_cast<float> (std::min (height / 2, width / 2)) - 0.1f * static_cast<float> (height);

    if (radius < 1.0f)
        return;

    const auto centre = juce::Rectangle (x, y, width, height).toFloat().getCentre();
    const auto body = juce::Rectangle (2.0f * radius, 2.0f * radius).withCentre (centre);

    juce::Path shadow;
    shadow.addEllipse (body.withTrimmedRight (style.shadowNarrowing));
    juce::DropShadow (juce::Colour (style.shadow), SliderParts::shadowRadius (body.getWidth()), style.shadowOffset)
        .drawForPath (g, shadow);

    // The gradient spreads from the top right corner over about 4.5 radii, but the knob's far rim
    // is only 2.4 away, so it never gets fully dark.
    g.setGradientFill ({ juce::Colour (style.light), body.getTopRight(), juce::Colour (style.dark),
                         centre.translated (-3.0f * radius, radius), true });
    g.fillEllipse (body);
    g.setColour (juce::Colour (0x80080808));
    g.drawEllipse (body, 1.0f);

    juce::Path pointer;
    // Built round the origin and pointing up, so that it can be rotated first and then moved to
    // the centre. With a radius of 20 it is 5 wide and reaches from 6.75 to 18.75 above the
    // centre.
    pointer.addRectangle (-0.125f * radius, -0.9375f * radius, 0.25f * radius, 0.6f * radius);
    g.setColour (SliderParts::pointerColour);
    g.fillPath (pointer,
                juce::AffineTransform::rotation (juce::jmap (position, startAngle, endAngle)).translated (centre));
}

LNF_BoundRotarySlider::LNF_BoundRotarySlider()
    : KnobLook ({ .light = 0xff343434, .dark = 0xff131313, .shadow = 0x321c1c1c, .shadowOffset = { 2, -2 } })
{
}

LNF_BoundRotaryMacroSlider::LNF_BoundRotaryMacroSlider()
    : KnobLook ({ .light = 0xff484848,
                  .dark = 0xff131313,
                  .shadow = 0x3a303048,
                  .shadowOffset = { 4, 0 },
                  .shadowNarrowing = 1.0f })
{
}

LNF_BoundRotaryFooterSlider::LNF_BoundRotaryFooterSlider()
    : KnobLook ({ .light = 0xff202020, .dark = 0xff090909, .shadow = 0x97270808, .shadowOffset = { 3, 0 } })
{
}
} // namespace Korvanth
