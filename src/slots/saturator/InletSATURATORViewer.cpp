/*
 * Draws the curve of the selected saturator type, once for each channel. The variant picks a
 * TypeRow, whose function and family tell drivenDepth() which test input to send through it.
 * buildPicture() blends that result with a diagonal by the drive, shifts it by volume and pan, and
 * stores closed paths that paintPicture() fills. Depths count downwards from the top in heights,
 * so a louder output has a smaller depth.
 */
#include "slots/saturator/InletSATURATORViewer.h"

#include "engines/saturator/Shapers.h"
#include "slots/ViewerStyle.h"

namespace Korvanth
{
namespace
{
// The approximation is meant for inputs from -5 to 5, the range drivenDepth() feeds to clippers.
float softClip (float x)
{
    return juce::dsp::FastMathApproximations::tanh (x);
}

// Asymmetric: the negative half bends gradually, the positive half stays straight up to 1 and is
// cut there.
float mediumClip (float x)
{
    return x < 0.0f ? softClip (x) : std::min (x, 1.0f);
}

template <int quarters>
float rectify (float x)
{
    // Reflects the negative half at a strength set in quarters: rectify<2> turns -0.8 into 0.4,
    // rectify<4> into 0.8.
    return x >= 0.0f ? x : 0.25f * quarters * -x;
}

float sineFold (float x)
{
    return std::sin (x);
}

float cellFold (float x)
{
    constexpr auto minus15Db = 0.17782794f;
    return static_cast<float> (sumOfFoldingCells (x)) * minus15Db;
}

enum class Family
{
    clipper,
    rectifier,
    folder
};

struct TypeRow
{
    float (*transfer) (float);
    Family family;
    float halfWaves = 1.0f; // of a folder's test wave across the viewer, without drive
    float stepPixels = 4.0f;
};

// Indexed by the variant, so the order must match the rows of the saturator's page. The sine
// folder takes the finest step, one pixel.
constexpr TypeRow types[] { { softClip, Family::clipper },
                            { mediumClip, Family::clipper },
                            { clampBipolar, Family::clipper },
                            { rectify<1>, Family::rectifier },
                            { rectify<2>, Family::rectifier },
                            { rectify<3>, Family::rectifier },
                            { rectify<4>, Family::rectifier },
                            { .transfer = sineFold, .family = Family::folder, .stepPixels = 1.0f },
                            { .transfer = cellFold, .family = Family::folder, .halfWaves = 2.0f } };

// Clamps to the nearest end, so a variant past the table gets its last row.
const TypeRow& typeRow (int variant)
{
    return types[std::clamp (variant, 0, juce::numElementsInArray (types) - 1)];
}
} // namespace

InletSATURATORViewer::InletSATURATORViewer (EditorContext& editorContext, SlotAddress slotToShow)
    : EffectViewer (editorContext, slotToShow, EffectKind::saturator, { drive, pan, volume, mix })
{
}

float InletSATURATORViewer::transfer (float x) const
{
    return typeRow (getVariant()).transfer (x);
}

float InletSATURATORViewer::drivenDepth (float position) const
{
    const auto& type = typeRow (getVariant());
    // Turns an output of 1 into depth 0 and an output of -1 into depth 1.
    const auto depthOf = [this] (float input) { return 1.0f - (transfer (input) + 1.0f) / 2.0f; };

    if (type.family == Family::clipper)
        return depthOf (10.0f * position - 5.0f) * 0.6f;

    // Inputs run from -1 to 1, but the outputs stay within 0 to 1, so they need no halving. The
    // middle lies lowest, at 0.6. For rectify<1> the left edge is at (1 - 0.25) * 0.6 = 0.45, for
    // rectify<4> at 0.
    if (type.family == Family::rectifier)
        return (1.0f - transfer (2.0f * position - 1.0f)) * 0.6f;

    // The drive adds half waves: a factor of 1 at drive 0 and 2 at drive 1, so the last type goes
    // from two to four.
    const auto angle = juce::MathConstants<float>::pi * (valueOf (drive) + 1.0f) * position * type.halfWaves;
    return depthOf (std::sin (angle)) * 0.8f;
}

void InletSATURATORViewer::buildPicture()
{
    constexpr auto topMargin = 0.1f, panShift = 0.275f, edgeSnapPixels = 4.0f;

    const auto width = static_cast<float> (getWidth()), height = static_cast<float> (getHeight());
    // Pan 0 lowers the second channel by nothing and the first by the full 0.275, and 0.5 lowers
    // both equally.
    const std::array sides { 1.0f - valueOf (pan), valueOf (pan) };
    const auto volumeScale = 0.05f * (1.0f - valueOf (volume)) + 0.95f;

    for (auto& curve : curves)
    {
        // The paths are members and are reused, so the previous picture must be cleared first.
        curve.clear();
        curve.startNewSubPath (0.0f, height);
    }

    for (auto x = 0.0f; x < width; x += typeRow (getVariant()).stepPixels)
    {
        // Puts the last point exactly on the right edge, where the outline is closed. The next
        // step then ends the loop. At a width of 101 and steps of 4, x = 100 becomes 101.
        if (x + edgeSnapPixels >= width)
            x = width;

        const auto position = x / width;
        const auto diagonal = (1.0f - position) * 0.8f;
        // At the middle with drive 0 and volume 1 this is (0.4 + 0.1) * 0.95 = 0.475. A centred
        // pan adds 0.1375, so the point lies 0.6125 heights down.
        const auto depth = (std::lerp (diagonal, drivenDepth (position), valueOf (drive)) + topMargin) * volumeScale;

        for (size_t channel = 0; channel < curves.size(); ++channel)
            curves[channel].lineTo (x, clamp01 (depth + sides[channel] * panShift) * height);
    }

    for (auto& curve : curves)
        ViewerStyle::closeAlongBottom (curve, width, height);
}

void InletSATURATORViewer::paintPicture (juce::Graphics& g)
{
    ViewerStyle::paintChannelCurves (g, curves, getHeight(), valueOf (mix));
}
} // namespace Korvanth
