/*
 * Computes the two response curves with filter kernels that belong to the viewer. prepare must run
 * before buildPicture, because it creates the model that the build uses. The build then either
 * asks the kernels for the magnitude at each column or, for state variable types, sends an impulse
 * through them for each channel. paintPicture only draws the finished curves.
 */
#include "slots/filter/InletFLTRViewer.h"

#include "engines/filter/FilterKernels.h"
#include "engines/kit/Frequencies.h"
#include "slots/ViewerStyle.h"

namespace Korvanth
{
namespace
{
/** A ladder is not linear, so the cascade of the same slope is drawn in its place. */
FilterType typeToDraw (FilterType type) noexcept
{
    // Indexed by the distance from ladderLowPass, so the ladder types must follow one another in
    // the order low, band, high. The type after ladderLowPass gives index 1, bandPass24.
    constexpr FilterType standIns[] { FilterType::lowPass24, FilterType::bandPass24, FilterType::highPass24 };
    return isLadder (type) ? standIns[static_cast<int> (type) - static_cast<int> (FilterType::ladderLowPass)] : type;
}
} // namespace

// Defined here so that the header does not need the kernels.
struct InletFLTRViewer::Model
{
    FilterKernels kernels;
    ImpulseSpectrum spectrum;
    juce::AudioBuffer<float> impulseBuffer { InletDefinitions::channelCount, ImpulseSpectrum::impulseLength };
};

InletFLTRViewer::InletFLTRViewer (EditorContext& editorContext, SlotAddress slotToShow)
    : EffectViewer (editorContext, slotToShow, EffectKind::filter)
{
}

// Defaulted here, where Model is complete, because a unique_ptr cannot delete an incomplete type.
InletFLTRViewer::~InletFLTRViewer() = default;

void InletFLTRViewer::prepare()
{
    model = std::make_unique<Model>();
    model->kernels.prepare (ImpulseSpectrum::spec);
}

void InletFLTRViewer::buildPicture()
{
    const auto type = typeToDraw (static_cast<FilterType> (getVariant()));
    // Both channels share these coefficients. Pan and gain only change how the curves are scaled
    // afterwards.
    model->kernels.updateCoefficients ({ type, cutoffFrequency (valueOf (S01)), valueOf (S02), valueOf (S05) });

    if (! isStateVariable (type))
        return buildFromSections();

    for (size_t channel = 0; channel < curves.size(); ++channel)
        buildFromImpulse (channel);
}

void InletFLTRViewer::buildFromSections()
{
    constexpr auto columnWidth = 1.1f;

    const auto area = getLocalBounds().toFloat();
    // This multiplies decibels, so the gain slider stretches the curve around 0 dB instead of
    // shifting it: the factor is about 1.06 at 0 and 1.41 at 1.
    const auto decibelScale = std::pow (10.0f, 0.15f) * (0.25f * valueOf (S04) + 0.75f);
    // At least one column, so that the curves get a point even without any width. The depths are
    // worked out once and serve both channels.
    std::vector<float> depths (static_cast<size_t> (std::max (getWidth(), 1)));

    for (size_t column = 0; column < depths.size(); ++column)
    {
        // Columns go through the same mapping as the cutoff slider. They are drawn 1.1 pixels
        // apart, so at width 200 those from 182 on fall beyond the right edge.
        const auto hertz = cutoffFrequency (static_cast<float> (column) / static_cast<float> (depths.size()));
        const auto magnitude = static_cast<float> (model->kernels.magnitudeAt (hertz));
        depths[column] = ResponseCurve::depthOf (decibelScale * juce::Decibels::gainToDecibels (magnitude));
    }

    for (size_t channel = 0; channel < curves.size(); ++channel)
    {
        const auto height = area.getHeight() * (0.35f * ResponseCurve::leanTowards (channel, valueOf (S03)) + 0.75f);

        curves[channel].build (
            area, static_cast<int> (depths.size()),
            [&] (int column) -> juce::Point<float> {
                return { columnWidth * static_cast<float> (column), height * depths[static_cast<size_t> (column)] };
            });
    }
}

void InletFLTRViewer::buildFromImpulse (size_t channel)
{
    auto& buffer = model->impulseBuffer;
    // The last run left its output here, so it must be cleared before the new impulse. Only the
    // requested channel gets one.
    buffer.clear();

    auto* response = buffer.getWritePointer (static_cast<int> (channel));
    response[0] = 1.0f;
    model->kernels.process (buffer);
    // Works in place: from here on response holds magnitudes by bin, no longer samples.
    model->spectrum.transform (
        std::span<float, ImpulseSpectrum::impulseLength> (response, ImpulseSpectrum::impulseLength));

    const auto area = getLocalBounds().toFloat();
    const auto width = 1.3f * area.getWidth();
    const auto height = area.getHeight() * (0.4f * ResponseCurve::leanTowards (channel, valueOf (S03)) + 0.75f);
    // Applied before the conversion to decibels, so here the gain slider shifts the curve, unlike
    // in buildFromSections.
    const auto gain = 0.25f * valueOf (S04) + 0.35f;
    const auto decibelScale = std::pow (10.0f, 0.3f);

    curves[channel].build (area, ImpulseSpectrum::binCount,
                           [&] (int bin) -> juce::Point<float>
                           {
                               const auto decibels = juce::Decibels::gainToDecibels (gain * response[bin]);
                               return { width * ImpulseSpectrum::positionOf (bin),
                                        height * ResponseCurve::depthOf (decibelScale * decibels) };
                           });
}

void InletFLTRViewer::paintPicture (juce::Graphics& g)
{
    constexpr juce::uint8 alpha = 140;

    for (size_t channel = 0; channel < curves.size(); ++channel)
    {
        const auto colour = ViewerStyle::tint (ViewerStyle::channelColours[channel], valueOf (S06), alpha);
        curves[channel].paint (g, colour, 0.5f * static_cast<float> (getHeight()));
    }
}
} // namespace Korvanth
