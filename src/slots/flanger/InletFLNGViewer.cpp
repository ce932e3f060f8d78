/*
 * Measures the frequency response of the chosen variant and draws it as one curve for each
 * channel. prepare() must have run first, because advance() and buildPicture() dereference the
 * objects it allocates. A tick then passes through advance(), which configures the response when a
 * control has changed, decides whether a measurement is due and calls measure(). That stores new
 * depths in shownDepths, the only measured data buildPicture() uses, and paintPicture() fills the
 * finished curves. Two counters carry the pacing from tick to tick.
 */
#include "slots/flanger/InletFLNGViewer.h"

#include "slots/ViewerStyle.h"
#include "slots/flanger/FlangerResponse.h"

namespace Korvanth
{
namespace
{
/** As a share of the viewer's height: a third of a pixel in the largest editor. */
constexpr float smallestVisibleChange = 0.002f;

/** So many measurements in a row without a change outlast a glide of the kernels. */
constexpr int measurementsUntilRest = 4;

/** How often an unchanged variant is measured again. */
int ticksPerMeasurement (const FlangerVariant& type) noexcept
{
    // With four still measurements needed before a rest, a comb stops measuring after 4 * 22 = 88
    // unchanged ticks, other variants that do not sweep after four.
    constexpr auto slowly = 22;
    const auto isPlainFlanger =
        type.family == FlangerVariant::Family::flanger && ! type.swept && type.tone == FlangerVariant::Tone::unfiltered;

    return type.family == FlangerVariant::Family::comb || isPlainFlanger ? slowly : 1;
}
} // namespace

InletFLNGViewer::InletFLNGViewer (EditorContext& editorContext, SlotAddress slotToShow)
    : EffectViewer (editorContext, slotToShow, EffectKind::flanger)
{
}

// Defaulted here and not in the header, since unique_ptr needs the complete FlangerResponse to
// delete it.
InletFLNGViewer::~InletFLNGViewer() = default;

void InletFLNGViewer::prepare()
{
    // make_unique zeroes the depths, so the first comparison in measure() reads defined values.
    response = std::make_unique<FlangerResponse>();
    shownDepths = std::make_unique<Depths>();
}

bool InletFLNGViewer::advance (bool controlsHaveChanged)
{
    const auto& type = FlangerVariant::of (getVariant());

    if (controlsHaveChanged)
    {
        response->configure (type, { .sweep = valueOf (S01), .feedback = valueOf (S02), .amount = valueOf (S05) });
    }
    else
    {
        // A running sweep changes the response without any control moving, so it must keep the
        // viewer from resting.
        const auto isSweeping = type.swept && valueOf (S01) > 0.0f;

        if (stillMeasurements >= measurementsUntilRest && ! isSweeping)
            return false;

        // The rest check comes first, so a resting viewer leaves this counter where it stands.
        if (++refreshCounter < ticksPerMeasurement (type))
            return false;

        refreshCounter = 0;
    }

    const auto hasMoved = measure (controlsHaveChanged);
    // A control change passes showAnyway, which makes hasMoved true and so restarts the count
    // towards rest. The cap keeps the count from growing during a long sweep.
    stillMeasurements = hasMoved ? 0 : std::min (stillMeasurements + 1, measurementsUntilRest);
    return hasMoved;
}

bool InletFLNGViewer::measure (bool showAnyway)
{
    // The pan shrinks a curve's depth to 0.65 at most, so nothing deeper than this rises above the bottom edge.
    constexpr auto deepestVisible = 1.0f / 0.65f;

    const auto gain = 1.0f + 0.25f * valueOf (S04);
    auto hasMoved = showAnyway;
    Depths depths;

    for (size_t channel = 0; channel < depths.size(); ++channel)
    {
        const auto magnitudes = response->computeResponse (channel);

        for (size_t bin = 0; bin < magnitudes.size(); ++bin)
        {
            const auto depth = ResponseCurve::depthOf (juce::Decibels::gainToDecibels (gain * magnitudes[bin]));
            // Clamping before the comparison keeps movement below the bottom edge from counting as
            // visible and holding the viewer awake.
            depths[channel][bin] = std::min (depth, deepestVisible);
            hasMoved |= std::abs (depths[channel][bin] - (*shownDepths)[channel][bin]) > smallestVisibleChange;
        }
    }

    // The comparison is with the depths last shown, not last measured, so a slow drift of steps
    // below the threshold still adds up to a redraw.
    if (hasMoved)
        *shownDepths = depths;

    return hasMoved;
}

void InletFLNGViewer::buildPicture()
{
    const auto area = getLocalBounds().toFloat();

    for (size_t channel = 0; channel < curves.size(); ++channel)
    {
        // A lean of 1 gives a curve the full height and a lean of 0 gives it 0.65 of that.
        // measure() derives its clamp from this 0.65, so the two must change together.
        const auto lean = ResponseCurve::leanTowards (channel, valueOf (S03));
        const auto width = 1.3f * area.getWidth() + 0.7f * lean;
        const auto height = area.getHeight() * (0.65f + 0.35f * lean);
        const auto& depths = (*shownDepths)[channel];

        curves[channel].build (
            area, ImpulseSpectrum::binCount,
            [&] (int bin) -> juce::Point<float> {
                return { width * ImpulseSpectrum::positionOf (bin), height * depths[static_cast<size_t> (bin)] };
            });
    }
}

void InletFLNGViewer::paintPicture (juce::Graphics& g)
{
    constexpr juce::uint8 alpha = 89;

    const auto colour = ViewerStyle::tint (ViewerStyle::greenBlue, valueOf (S06), alpha);

    for (const auto& curve : curves)
        curve.paint (g, colour, 0.0f);
}
} // namespace Korvanth
