/*
 * Paints the reverb as two layers of translucent discs. The variant picks an Arrangement, which
 * names a table of discs and says how to place and shade them. paintPicture() turns the controls
 * into pixel positions and diameters, and paintDisc() keeps each corner inside the viewer before
 * it fills and outlines the disc. Nothing is kept between paints, so a picture depends only on the
 * variant, the controls and the viewer's size.
 */
#include "slots/reverb/InletVERBViewer.h"

#include "slots/ViewerStyle.h"

#include <span>

namespace Korvanth
{
namespace
{
/** A disc's top left corner in widths and heights of the viewer, and its diameter in widths. */
struct Disc
{
    // A corner may lie outside the viewer, as with y = -0.31 in roomDiscs. paintDisc() then moves
    // it to the nearest edge.
    float x, y, diameter;
};

constexpr Disc roomDiscs[] {
    { 0.0f, 0.42f, 0.2f }, { 0.07f, -0.31f, 0.2f }, { 0.37f, 0.26f, 0.17f }, { 0.25f, 0.29f, 0.12f }
};
constexpr Disc canyonDiscs[] {
    { 0.0f, 0.42f, 0.12f }, { 0.37f, 0.31f, 0.02f }, { 0.137f, 0.426f, 0.07f }, { 0.45f, 0.19f, 0.07f }
};
constexpr Disc caveDiscs[] {
    { 0.0f, 0.42f, 0.12f }, { 0.54f, 0.31f, 0.02f }, { 0.07f, 0.126f, 0.07f }, { 0.35f, 0.429f, 0.17f }
};
constexpr Disc tileDiscs[] {
    { 0.0f, 0.42f, 0.12f }, { 0.07f, 0.31f, 0.02f }, { 0.137f, 0.426f, 0.07f }, { 0.35f, 0.29f, 0.07f }
};

struct Arrangement
{
    // Only a view, so the discs must have static storage, as the tables above do.
    std::span<const Disc> discs;
    float offsetX = 0.0f; // widths
    float placeScale = 1.0f;
    float backOffsetX = 0.0f;  // widths
    float backPanLift = 0.05f; // heights

    // In diameters, from a disc's corner.
    juce::Point<float> gradientStart { 0.5f, 0.5f };
    juce::Point<float> gradientEnd { 1.4995f, 0.5f };
};

// Indexed by the variant, so the order matters. The third entry reuses roomDiscs without its first
// disc.
constexpr Arrangement arrangements[] {
    { .discs = roomDiscs, .backOffsetX = 0.175f, .backPanLift = 0.175f },
    { .discs = caveDiscs, .placeScale = 0.75f, .gradientStart = { 0.15f, 0.15f } },
    { .discs = std::span (roomDiscs).subspan (1), .offsetX = -0.15f, .backOffsetX = 0.175f, .backPanLift = 0.175f },
    { .discs = canyonDiscs, .offsetX = -0.125f },
    { .discs = tileDiscs, .gradientStart = { 0.15f, 0.15f }, .gradientEnd = { 1.1495f, 0.15f } }
};

// Any number outside the table, negative ones included, gets the first arrangement.
const Arrangement& arrangementOf (int model)
{
    return arrangements[juce::isPositiveAndBelow (model, std::size (arrangements)) ? model : 0];
}
} // namespace

InletVERBViewer::InletVERBViewer (EditorContext& editorContext, SlotAddress slotToShow)
    : EffectViewer (editorContext, slotToShow, EffectKind::reverb)
{
}

void InletVERBViewer::paintPicture (juce::Graphics& g)
{
    const auto& arrangement = arrangementOf (getVariant());
    const auto width = static_cast<float> (getWidth()), height = static_cast<float> (getHeight());
    // Size scales from 0.75 to 1.25 and volume adds up to 5 percent. With a width of 200, size 0.5
    // and volume 1 this is 200 * 1.0 * 1.05 = 210, so a disc of 0.2 is 42 pixels wide.
    const auto diameterScale = width * (0.5f * valueOf (size) + 0.75f) * (1.0f + 0.05f * valueOf (volume));

    const auto placeOf = [&] (const Disc& disc)
    {
        // The offset is added after scaling. In the third arrangement x = 0.07 becomes 0.07 - 0.15
        // = -0.08 widths, which paintDisc() moves to the left edge.
        return juce::Point ((arrangement.placeScale * disc.x + arrangement.offsetX) * width,
                            arrangement.placeScale * disc.y * height);
    };

    // Damping acts on this layer alone: it scales the corners by up to 1.07 and shrinks the discs
    // to 70 percent at most.
    for (const auto& disc : arrangement.discs)
        paintDisc (g, placeOf (disc) * (1.0f + 0.07f * valueOf (damp)),
                   disc.diameter * diameterScale * (1.0f - 0.3f * valueOf (damp)));

    // Pan gives 0.5 to 1.5 heights, so the second layer is shifted even at the centre. In a viewer
    // of 200 by 100 with the first arrangement, pan 0.5 and decay 0.2, the shift is 35.4 - 7.5 =
    // 27.9 pixels right and 0.4 - 17.5 = -17.1, thus upwards.
    const auto panPixels = (valueOf (pan) + 0.5f) * height;
    const juce::Point backShift ((0.01f * valueOf (decay) + arrangement.backOffsetX) * width - 0.075f * panPixels,
                                 0.02f * valueOf (decay) * height - arrangement.backPanLift * panPixels);

    for (const auto& disc : arrangement.discs)
        paintDisc (g, placeOf (disc) + backShift, disc.diameter * diameterScale);
}

void InletVERBViewer::paintDisc (juce::Graphics& g, juce::Point<float> corner, float diameter) const
{
    constexpr juce::uint8 alpha = 0x59;

    const auto& arrangement = arrangementOf (getVariant());
    // Must precede the bounds and the gradient, which both start from this corner. Only the corner
    // is constrained, so a disc can still reach past the right or bottom edge.
    corner = getLocalBounds().toFloat().getConstrainedPoint (corner);
    const auto bounds = juce::Rectangle (diameter, diameter) + corner;

    // The gradient's points are in diameters from the corner, so the shading moves and grows with
    // its disc.
    g.setGradientFill ({ ViewerStyle::tint (ViewerStyle::greenBlue, valueOf (mix), alpha),
                         corner + arrangement.gradientStart * diameter, juce::Colours::whitesmoke,
                         corner + arrangement.gradientEnd * diameter, false });
    g.fillEllipse (bounds);
    g.setColour (ViewerStyle::outlineColour);
    g.drawEllipse (bounds, ViewerStyle::outlineThickness);
}
} // namespace Korvanth
