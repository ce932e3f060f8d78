/*
 * Places a knob between a title and a row of two drop boxes, and strokes each binding's reach as
 * an arc around the knob. The style given at construction settles the look, the drag length and
 * the ring radii. The knob's place is worked out twice from the same constants, in resized for the
 * component and in paint for the rings, so the two must change together.
 */
#include "controls/BindableSliderComponent.h"

namespace Korvanth
{
namespace
{
// As fractions of the control's height.
constexpr float knobHeight = 0.6f;
constexpr float dropRowHeight = 0.2f;

/** In heights of the title band. */
constexpr float knobTop = 1.2f;

/** As a fraction of the knob's height. */
constexpr float ringThickness = 0.07f;

// Pixels of dragging for the knob's whole range, so the smaller number makes a macro turn faster.
constexpr int dragPixels = 1100;
constexpr int macroDragPixels = 900;

const juce::Colour ringColour { 0xff202020 };
} // namespace

BindableSliderComponent::BindableSliderComponent (EditorContext& editorContext, const BindableIds& ids, Style style)
    : BindableControl (editorContext, ids, CurvePopUp::Place::ownWindow),
      link (editorContext, knob, ids.value)
{
    knob.setMouseDragSensitivity (style == Style::macro ? macroDragPixels : dragPixels);
    // A wheel turn over the knob then passes on to the parent component.
    knob.setScrollWheelEnabled (false);

    switch (style)
    {
        case Style::slot: knob.setLookAndFeel (rotaryLook); break;
        case Style::footer: knob.setLookAndFeel (footerLook); break;
        case Style::macro:
            knob.setLookAndFeel (macroLook);
            ringRadii = { 0.5f, 0.6f };
            break;
    }

    addValueControl (knob);
}

void BindableSliderComponent::clearBindings()
{
    // The double-click value is written to the parameter unconverted.
    resetTo (static_cast<float> (knob.getDoubleClickReturnValue()));
}

void BindableSliderComponent::paint (juce::Graphics& g)
{
    const auto bandHeight = titleBand * static_cast<float> (getHeight());
    paintTitle (g, bandHeight, 0.7f * bandHeight);

    const auto size = static_cast<float> (proportionOfHeight (knobHeight));
    const juce::Point centre (0.5f * static_cast<float> (getWidth()),
                              knobTop * static_cast<float> (proportionOfHeight (titleBand)) + 0.5f * size);
    const auto rotary = knob.getRotaryParameters();
    // Uses the knob's own start and end angles, so that an arc ends where the knob would point at
    // that position.
    const auto angleAt = [&] (float position)
    { return juce::jmap (position, rotary.startAngleRadians, rotary.endAngleRadians); };

    paintRanges (g, ringColour,
                 [&] (size_t side, float from, float to)
                 {
                     // In a control 100 high, size is 60, so the slot style's left ring has a
                     // radius of 24 and the right one 30, each 4.2 thick.
                     const auto radius = size * ringRadii[side];
                     juce::Path ring;
                     ring.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, angleAt (from), angleAt (to), true);
                     g.strokePath (ring, juce::PathStrokeType (size * ringThickness));
                 });
}

void BindableSliderComponent::resized()
{
    const auto top = static_cast<int> (knobTop * static_cast<float> (proportionOfHeight (titleBand)));
    knob.setBounds (proportionOfWidth (0.125f), top, proportionOfWidth (0.75f), proportionOfHeight (knobHeight));

    dropLeft.setBoundsRelative (0.0f, titleBand + knobHeight, 0.5f, dropRowHeight);
    dropRight.setBoundsRelative (0.5f, titleBand + knobHeight, 0.5f, dropRowHeight);
}
} // namespace Korvanth
