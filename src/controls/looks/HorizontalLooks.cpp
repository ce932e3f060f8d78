/*
 * Draws three horizontal sliders: a plain line with a dot, and two faders. The faders build a
 * Fader from the slider's area and position, take a thumb box from it, make their own shape in
 * that box and hand it back to be drawn. The track must come before the thumb, which lies on top
 * of it.
 */
#include "controls/looks/HorizontalLooks.h"

#include "controls/looks/SliderParts.h"

namespace Korvanth
{
namespace
{
/** The drawing of a fader, but for the shape of its thumb. */
struct Fader
{
    // The left edge lies a quarter of the area's height before the position, whatever the width.
    // With a height of 40 and a position of 100, the box starts at x = 90 and y = 6 and is 28
    // high.
    juce::Rectangle<float> thumbBox (float width) const
    {
        return { position - 0.25f * area.getHeight(), 0.15f * area.getHeight(), width, 0.7f * area.getHeight() };
    }

    void drawTrack (juce::Graphics& g, float cornerSize) const
    {
        const auto track = area.getProportion<float> ({ 0.0f, 0.4f, 1.0f, 0.2f });
        g.setGradientFill ({ light, track.getTopLeft(), dark, track.getTopRight(), true });
        g.fillRoundedRectangle (track, cornerSize);
    }

    void drawThumb (juce::Graphics& g, const juce::Path& shape, juce::Rectangle<float> box,
                    juce::Colour indicator) const
    {
        // The shadow swings round the thumb as it travels: right, then down, then left.
        const auto travel = (position - area.getX()) / std::max (1.0f, area.getWidth());
        // At the left end the offset is (4, 0), in the middle (0, 4) and at the right end (-4, 0).
        // The casts cut fractions off towards zero.
        const juce::Point offset (static_cast<int> (4.0f - 8.0f * travel),
                                  static_cast<int> (4.0f - 4.0f * std::abs (2.0f * travel - 1.0f)));
        juce::DropShadow (juce::Colour (0x6c303048), SliderParts::shadowRadius (box.getWidth()), offset)
            .drawForPath (g, shape);

        // A radial gradient from the top left corner. Its second point is as far from there as the
        // bottom right corner is, so a thumb is fully dark only at that corner: for a box of 28 by
        // 28, after about 39.6 pixels.
        g.setGradientFill (
            { light, box.getTopLeft(), dark, box.getBottomLeft().translated (-box.getWidth(), 0.0f), true });
        g.fillPath (shape);

        g.setColour (indicator);
        g.drawLine (box.getX(), box.getCentreY(), box.getRight(), box.getCentreY(),
                    std::max (1.0f, 0.075f * box.getHeight()));
    }

    static inline const juce::Colour light { 0xff202020 };
    static inline const juce::Colour dark { 0xff1d1d1d };

    juce::Rectangle<float> area;
    float position;
};
} // namespace

void LNF_BoundHorizontalSlider::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height,
                                                  float position, float, float, juce::Slider::SliderStyle,
                                                  juce::Slider&)
{
    const auto area = juce::Rectangle (x, y, width, height).toFloat();
    const auto diameter = area.getHeight() / 2.0f;

    g.setColour (juce::Colour (0xff5c5c5c));
    g.drawLine (area.getX(), area.getCentreY(), area.getRight(), area.getCentreY(), 0.15f * area.getHeight());
    g.fillEllipse (juce::Rectangle (diameter, diameter).withCentre ({ position, area.getCentreY() }));
}

void LNF_BoundHorizontalMixerSlider::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height,
                                                       float position, float, float, juce::Slider::SliderStyle,
                                                       juce::Slider&)
{
    const Fader fader { juce::Rectangle (x, y, width, height).toFloat(), position };
    const auto box = fader.thumbBox (0.09f * fader.area.getWidth());

    juce::Path thumb;
    thumb.addRoundedRectangle (box, 0.07f * fader.area.getHeight());

    fader.drawTrack (g, 0.05f * fader.area.getHeight());
    fader.drawThumb (g, thumb, box, SliderParts::pointerColour);
}

void LNF_BoundHorizontalRateSlider::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height,
                                                      float position, float, float, juce::Slider::SliderStyle,
                                                      juce::Slider&)
{
    const Fader fader { juce::Rectangle (x, y, width, height).toFloat(), position };
    // As wide as the box is high, which makes the ellipse a circle.
    const auto box = fader.thumbBox (0.7f * fader.area.getHeight());

    juce::Path thumb;
    thumb.addEllipse (box);

    fader.drawTrack (g, 0.19f * fader.area.getHeight());
    // withAlpha replaces the colour's own alpha and does not multiply it, so the line is half
    // opaque.
    fader.drawThumb (g, thumb, box, SliderParts::pointerColour.withAlpha (0.5f));
}
} // namespace Korvanth
