/*
 * Builds the filter page from one static scheme, in which each filter type has a row with its
 * slider layout, special roles and description. The scheme is put together on first use from the
 * shared sliders and filterRows(), and the constructor hands it to InletPage with a viewer for the
 * same slot. The text functions turn slider positions of 0..1 into readouts. Some need their own
 * value only, while others take a SliderReading, because their width or second frequency is worked
 * out relative to the cutoff on the first slider.
 */
#include "slots/filter/InletFLTRComponent.h"

#include "engines/kit/Frequencies.h"
#include "slots/ValueTexts.h"
#include "slots/filter/InletFLTRViewer.h"

namespace Korvanth
{
namespace
{
using namespace ValueTexts;
using enum ControlLayout;
using Definitions = InletFLTRDefinitions;

// The drive text uses this as its whole range, 0 to 12 dB, while bipolarDb uses it on either side
// of zero, -12 to +12 dB.
constexpr auto gainSpanDb = 12.0f;

// Reads the first slider, whatever slider the text belongs to. The scheme must therefore keep the
// cutoff in first place, or the range texts would be reckoned from another control.
float cutoffOf (SliderReading reading)
{
    return InletDefinitions::frequencyRange.convertFrom0to1 (reading.firstSliderValue);
}

// Slider 0 gives -12 dB, 0.5 gives 0 dB and 1 gives +12 dB.
float bipolarDb (float value)
{
    return (2.0f * value - 1.0f) * gainSpanDb;
}

juce::String cutoffText (float value)
{
    return cutoffHz (value) + "Hz cutoff.";
}

// Unlike the shelf and peak texts this starts at zero: slider 0.5 reads 6 dB and slider 1 reads 12
// dB.
juce::String driveText (float value)
{
    return hundredths (value * gainSpanDb) + " dB gain.";
}

// The slider is turned round before the conversion, so moving it up lowers the shelf: 0.25 reads
// +6 dB and 1 reads -12 dB.
juce::String shelfText (float value)
{
    return hundredths (bipolarDb (1.0f - value)) + " dB shelf.";
}

// Runs the other way from the shelf: 0.25 reads -6 dB and 0.75 reads +6 dB.
juce::String peakText (float value)
{
    return hundredths (bipolarDb (value)) + " dB.";
}

// Same scale as peakText, but the number goes through juce::String's own float formatting instead
// of hundredths, so the two can show different decimals.
juce::String multimodePeakText (float value)
{
    return juce::String (bipolarDb (value)) + "dB";
}

juce::String brickwallText (SliderReading reading)
{
    const auto cutoff = cutoffOf (reading);
    // The half width grows logarithmically from a quarter to three quarters of the cutoff. With a
    // cutoff of 1000 Hz it is 250 at slider 0, about 433 at 0.5 and 750 at 1, so the text goes
    // from 500 to 1500 Hz. The logarithm needs a cutoff above zero.
    const auto halfWidth = juce::mapToLog10 (reading.value, 0.25f * cutoff, 0.75f * cutoff);
    // Each edge is clamped before the subtraction, so near the ends of the range the text gives
    // only the part of the band that remains. Clamping the difference instead would overstate it.
    return juce::String (clampToAudible (cutoff + halfWidth) - clampToAudible (cutoff - halfWidth))
           + " Hz bandwidth range.";
}

juce::String notchText (SliderReading reading)
{
    const auto cutoff = cutoffOf (reading);
    // The notch lies below the cutoff and moves further down as the slider rises. The fixed 0.05
    // keeps the two apart at slider 0: with a cutoff of 1000 Hz the text goes from 950 to 450.
    return juce::String (clampToAudible (cutoff - 0.5f * cutoff * reading.value - 0.05f * cutoff)) + "Hz";
}

/** The frequency of a second section, which the slider lifts above the cutoff by up to `reach` times the cutoff. */
auto upperEdgeText (float reach)
{
    // The capture must be by value, since the lambda is stored in a role and called after this
    // function has returned. With a reach of 0.75, a cutoff of 1000 Hz and the slider at 0.5, the
    // frequency is 1375 Hz.
    return [=] (SliderReading reading)
    {
        const auto cutoff = cutoffOf (reading);
        return juce::String (clampToAudible (cutoff + reach * cutoff * reading.value)) + "Hz Range.";
    };
}

/** The distance between two outer sections, each of which the slider moves out by up to `reach` times the cutoff. */
auto spanText (float reach, const char* unit)
{
    // Only the pointer to the unit is copied, not its characters, so callers must pass text that
    // outlives the scheme, such as a string literal.
    return [=] (SliderReading reading)
    {
        const auto cutoff = cutoffOf (reading);
        // With a reach of 0.25, a cutoff of 1000 Hz and the slider at 0.5, the spread is 125 and
        // the edges are 1875 and 325, 1550 Hz apart. With a reach of 0.5 and the slider at 1 the
        // lower edge would be -50, so the clamp is needed before subtracting.
        const auto spread = reach * cutoff * reading.value;
        return juce::String (clampToAudible (cutoff + spread + 0.75f * cutoff)
                             - clampToAudible (cutoff - spread - 0.55f * cutoff))
               + unit;
    };
}

// A row does not name its type by number, so its place in the list is what ties it to a filter.
// Rows must keep the order of the type lists, and one inserted in the middle moves all the rows
// after it.
std::vector<PageRow> filterRows()
{
    constexpr auto peakHelp = "Sets the amplitude peak of the multimode filter.";
    constexpr auto rangeHelp = "Adjusts just the bandwidth of the multimode filter.";

    // A role brings its own title, help and text function. Set as .fifth it fills the slider that
    // the scheme leaves blank, and set as .second it takes the place of the resonance.
    const SliderRole drive { "Drive", "Sets the overdrive of the ladder filter.", driveText };
    const SliderRole shelf { "Shelf", "Sets the shelf of the shelving filter.", shelfText };
    const SliderRole peak { "Amount", "Sets the amplitude peak of the peak filter.", peakText };
    const SliderRole brickwallRange { "Range", "Sets the bandwidth of the butterworth filter.", brickwallText };
    // LH6 has this role on its second slider with a reach of 0.75, while LH12 keeps its resonance
    // and has the role below on the fifth, with a reach of 0.55.
    const SliderRole gentleLowHighRange { "Range", "Sets the Bandwidth of the low high filter.",
                                          upperEdgeText (0.75f) };
    const SliderRole lowHighRange { "Range", "Sets the bandwidth of the low high filter.", upperEdgeText (0.55f) };
    const SliderRole amount { "Amount", peakHelp, multimodePeakText };
    const SliderRole notchCutoff { "Cutoff2", "Sets the cutoff of the notch in the multimode filter.", notchText };
    const SliderRole invertPeaks { "Invert", "Sets the amplitude peaks of the multimode filter.", multimodePeakText };
    const SliderRole invertPeak { "Invert", peakHelp, multimodePeakText };
    const SliderRole notchesCutoff { "Cutoff2", "Sets the cutoff of the notch of the multimode filter.",
                                     spanText (0.5f, "Hz ") };
    const SliderRole wideRange { "Range", rangeHelp, spanText (0.5f, "Hz") };
    const SliderRole narrowRange { "Range", rangeHelp, spanText (0.25f, "Hz") };

    // Fields that a row leaves out keep their defaults, so a plain row needs only a layout and a
    // description. Designated initialisers must follow the order of declaration, hence layout,
    // slider roles, then description.
    return {
        { .layout = four,
          .description = "LP6 is a lowpass filter, which provides minimal filtering and has no resonance." },
        { .layout = five,
          .description = "LP12 is a lowpass filter, which has a dullness but clean response, and has resonance." },
        { .layout = five,
          .description =
              "LP24 is a clean lowpass filter, which is good at cutting deep in the signal and has sharp resonance." },
        { .layout = five, .description = "LP48 is a lowpass filter that is dark and has a sharp resonance." },
        { .layout = five,
          .description = "BP12 is a bandpass filter, which has a wide passband, is clean, and has resonance." },
        { .layout = five,
          .description = "BP24 is a bandpass filter, which has a narrow passband, is clean, and a resonance." },
        { .layout = five,
          .description = "BP48 is a bandpass filter, which has a very narrow passband, is clean, and is a resonance." },
        { .layout = four, .description = "HP6 is a highpass filter, which is minimal, clean, and has no resonance.." },
        { .layout = five, .description = "HP12 is a highpass filter, which is duller, clean, and has resonance." },
        { .layout = five,
          .description = "HP24 is a highpass filter, which is good at cutting deep in the signal, is clean, and has a "
                         "sharp resonance." },
        { .layout = five,
          .description = "HP48 is a highpass filter, which has a sharp cutoff, is clean, and a bright resonance." },
        { .layout = five,
          .description = "SVF LP12 is a lowpass filter, which is warm and provides an analog styled sound." },
        { .layout = five,
          .description = "SVF BP12 is a bandpass filter, which is warm and provides an analog styled sound." },
        { .layout = five,
          .description = "SVF HP12 is a highpass filter, which is warm and provides an analog styled sound." },
        { .layout = six,
          .fifth = drive,
          .description = "LDR LP24 is a lowpass filter, which is hot has drive and provides an analog warping." },
        { .layout = six,
          .fifth = drive,
          .description = "LDR BP24 is a bandpass filter, which is hot has drive and provides an analog warping." },
        { .layout = six,
          .fifth = drive,
          .description = "LDR HP24 is an highpass filter, which is hot has drive and provides an analog warping." },
        { .layout = six,
          .fifth = shelf,
          .description = "LS12 is a low shelf filter, which can be additive or subtractive." },
        { .layout = six,
          .fifth = shelf,
          .description = "HS12 is a high shelf filter, which can be additive or subtractive." },
        { .layout = six,
          .fifth = peak,
          .description = "PEAK is a peak filter, which adds a notch or boost to the signal." },
        { .layout = five,
          .description = "NOTCH is a notch filter. The notch can be further adjusted using the resonance control." },
        { .layout = four, .description = "BW LP48 is a lowpass brickwall filter. This filter has no resonance." },
        { .layout = four, .description = "BW HP48 is a highpass brickwall filter. This filter has no resonance." },
        { .layout = five,
          .second = brickwallRange,
          .description = "BW BP48 is a bandpass brickwall filter. This filter has no resonance. The bandwidth can be "
                         "narrowed or widened." },
        { .layout = five,
          .second = gentleLowHighRange,
          .description = "LH6 is a multimode low-high filter, because of the tuning the filter has a unique sound." },
        { .layout = six,
          .fifth = lowHighRange,
          .description = "LH12 is a multimode low-high filter, because of the tuning the filter has a unique sound." },
        { .layout = five,
          .description =
              "LB12 is a multimode low-bandpass filter, because of the tuning the filter has a unique sound." },
        { .layout = six,
          .fifth = amount,
          .description =
              "LP12 is a multimode lowpass-peak filter, because of the tuning the filter has a unique sound." },
        { .layout = five, .description = "LN12 is a multimode lowpass-notch filter." },
        { .layout = five, .description = "HB12 is a mutlimode highpass-bandpass filter." },
        { .layout = six, .fifth = amount, .description = "HP12 is a multimode highpass-peak filter." },
        { .layout = five, .description = "HN12 is a multimode highpass-notch filter." },
        { .layout = six, .fifth = amount, .description = "BP12 is a multimode bandpass-peak filter." },
        { .layout = six, .fifth = notchCutoff, .description = "BN12 is a multimode bandpass-notch filter." },
        { .layout = six, .fifth = invertPeaks, .description = "PP12 is a multimode peak-peak filter." },
        { .layout = six, .fifth = invertPeak, .description = "PN12 is a multimode peak-notch filter." },
        { .layout = six, .fifth = notchesCutoff, .description = "NN12 is a multimode notch-notch filter." },
        { .layout = six, .fifth = wideRange, .description = "LBH12 is a multimode lowpass-bandpass-highpass filter." },
        { .layout = six, .fifth = wideRange, .description = "LBH24 is a multimode lowpass-bandpass-highpass filter." },
        { .layout = six, .fifth = wideRange, .description = "LPH12 is a multimode lowpass-peak-highpass filter." },
        { .layout = six, .fifth = narrowRange, .description = "LPH24 is a multimode lowpass-peak-highpass filter." },
        { .layout = six, .fifth = narrowRange, .description = "LNH12 is a multimode lowpass-notch-highpass filter." },
        { .layout = six, .fifth = narrowRange, .description = "LNH24 is a multimode Lowpass-notch-highpass filter." },
        { .layout = six, .fifth = narrowRange, .description = "BPN12 is a multimode bandpass-peak-notch filter." },
        { .layout = six, .fifth = narrowRange, .description = "BPN24 is a multimode bandpass-peak-notch filter." },
    };
}

// The scheme is built once, on the first call, and lives until the program ends. All filter pages
// share it, and the reference stays valid for as long as a page may hold it.
const PageScheme& filterScheme()
{
    // Group sizes come from the type lists, so a type added to a list also needs a row at the
    // matching place in filterRows(). The fifth slider is empty here because its meaning depends
    // on the row.
    static const PageScheme scheme {
        .kind = EffectKind::filter,
        .groups = { { "Classics", std::ssize (Definitions::typeListA) },
                    { "Equalizers", std::ssize (Definitions::typeListB) },
                    { "Multimode", std::ssize (Definitions::typeListC) } },
        .hoverTexts = { "Scroll to the previous filter.", "Scroll to the next filter.",
                        "A visual hint of the selected filter." },
        .stepKeys = PageScheme::upAndDown(),
        .sliders = { { { "Cutoff", "Sets the cutoff of the filter.", cutoffText },
                       { "Res.", "Sets the resonance of the filter.", percentThen ("% resonance.") },
                       { "Pan", "Set the pan of the filter.", pan },
                       { "Gain", "Set the gain of the filter.", volume },
                       {},
                       { "Mix", "Sets the mix of the filter.", mix } } },
        .doubleClickValues = { 0.7f, 0.7f, 0.5f, 1.0f, 0.0f, 1.0f },
        .rows = filterRows(),
    };

    return scheme;
}
} // namespace

// The viewer gets the same context and slot as the page, so that both show one effect. Its
// ownership moves to InletPage through the unique_ptr.
InletFLTRComponent::InletFLTRComponent (EditorContext& context, SlotAddress slot, SharedControls& sharedControls)
    : InletPage (context, slot, sharedControls, filterScheme(), std::make_unique<InletFLTRViewer> (context, slot))
{
}
} // namespace Korvanth
