/*
 * Builds the flanger page from one static scheme that covers phasers, combs and flangers alike.
 * flangerRows() gives each type its layout and description, flangerScheme() joins these rows with
 * six shared sliders on first use, and the constructor passes the result to InletPage with a
 * viewer for the same slot. All the sliders are described in the scheme itself, so the rows only
 * choose a layout and, for the flangers, another title for the first slider.
 */
#include "slots/flanger/InletFLNGComponent.h"

#include "slots/ValueTexts.h"
#include "slots/flanger/InletFLNGViewer.h"

namespace Korvanth
{
namespace
{
using namespace ValueTexts;
using enum ControlLayout;
using Definitions = InletFLNGRDefinitions;

// The unnamed namespace keeps this apart from the filter page's function of the same name, which
// ends in another text.
juce::String cutoffText (float value)
{
    return cutoffHz (value) + "hz cutoff.";
}

// Returns a text function for sliders that set a gain inside a loop, which here are feedback and
// resonance. The lambda copies the pointer to the unit but not the characters, so the unit must be
// a string literal or other text that lives as long as the scheme.
auto loopGainText (const char* unit)
{
    // The top of the slider stands for a gain of 0.95, so the readout stays below a full loop:
    // slider 1 passes 0.95 to percent and slider 0.5 passes 0.475. A change here alters the text
    // only, not the sound.
    constexpr auto highestGain = 0.95f;
    return [=] (float value) { return percent (value * highestGain) + unit; };
}

// The rows with layout six are the combs and flangers with a lowpass or highpass filter, whose
// resonance sits on the fifth slider. The phasers with a lowpass in their loop stay at five. No
// row needs a slider role of its own, because the scheme already fills all six places.
std::vector<PageRow> flangerRows()
{
    // Ten phasers come first, then twelve combs, then twelve flangers. Rows are found by their
    // place, so this order has to match the type lists behind the groups. A row added or removed
    // in the middle would give every later type its neighbour's layout and description. The twelve
    // flangers also set firstTitleOnHover, while the phasers and combs leave it at its default.
    return {
        { .layout = five, .description = "P2 is a single notch phaser." },
        { .layout = five, .description = "P4 is a dual notch phaser." },
        { .layout = five, .description = "P8 is a quad notch phaser." },
        { .layout = five, .description = "P16 is a eight notch phaser." },
        { .layout = five, .description = "P24 is a twelve notch phaser." },
        { .layout = five, .description = "P32 is a sixteen notch phaser." },
        { .layout = five,
          .description = "PN2 is a single notch phaser with a lowpass filter chained in the feedback loop, which "
                         "creates a darker and pronounced tone." },
        { .layout = five,
          .description = "PN4 is a dual notch phaser with a lowpass filter chained in the feedback loop, which creates "
                         "a darker and pronounced tone." },
        { .layout = five,
          .description = "PN8 is a quad notch phaser with a lowpass filter chained in the feedback loop, which creates "
                         "a darker and pronounced tone." },
        { .layout = five,
          .description = "PN16 is a eight notch phaser with a lowpass filter chained in the feedback loop, which "
                         "creates a darker and pronounced tone." },
        { .layout = five, .description = "CP is a feedforward, positive spiked, comb filter." },
        { .layout = five, .description = "CPE is a feedforward, positive spiked, elongated comb filter." },
        { .layout = five, .description = "CN is a feedback, subtractive, elongated comb filter." },
        { .layout = five, .description = "CN is a feedback, subtractive, elongated comb filter." },
        { .layout = six,
          .description =
              "CPLP is a feedforward, positive spiked, comb filter, with a lowpass filter in the feedback loop." },
        { .layout = six,
          .description = "CNLP is a feedback, subtractive, comb filter, with a lowpass filter in the feedback loop." },
        { .layout = six,
          .description =
              "CPHP is a feedforward, positive spiked, comb filter, with a highpass filter in the feedback loop." },
        { .layout = six,
          .description = "CNHP is a feedback, subtractive, comb filter, with a highpass filter in the feedback loop." },
        { .layout = five,
          .description = "CPW is a feedforward, positive spiked, comb filter with a wide stereofield." },
        { .layout = five,
          .description =
              "CPE is a feedforward, positive spiked, elongated comb filter, which has a wide stereofield." },
        { .layout = five, .description = "CNW is a feedbacked, negative spiked, comb filter with a wide stereofield." },
        { .layout = five,
          .description =
              "CNEW is a feedbacked, negative spiked, elongated comb filter, which has a wide stereofield." },
        { .layout = five,
          .description =
              "FP is flange with positive spiked combs. Here the comb filter has a short delay introduced to flange.",
          .firstTitleOnHover = "Length" },
        { .layout = five,
          .description =
              "FN is flange with negative spiked combs. Here the comb filter has a short delay introduced to flange.",
          .firstTitleOnHover = "Length" },
        { .layout = six,
          .description = "FPLP is flange with positive spiked combs and lowpass filtering.",
          .firstTitleOnHover = "Length" },
        { .layout = six,
          .description = "FNLP is flange with negative spiked combs and lowpass filtering.",
          .firstTitleOnHover = "Length" },
        { .layout = six,
          .description = "FPHP is flange with positive spiked combs and highpass filtering.",
          .firstTitleOnHover = "Length" },
        { .layout = six,
          .description = "FNHP is flange with negative spiked combs and highpass filtering.",
          .firstTitleOnHover = "Length" },
        { .layout = five,
          .description = "FMP is flange with positive spiked combs and modulation in the flange.",
          .firstTitleOnHover = "Length" },
        { .layout = five,
          .description = "FMN is flange with negative spiked combs and modulation in the flange.",
          .firstTitleOnHover = "Length" },
        { .layout = six,
          .description = "FMPLP is flange with positive spiked combs, modulation, and lowpass filtering.",
          .firstTitleOnHover = "Length" },
        { .layout = six,
          .description = "FMNLP is flange with negative spiked combs, modulation, and lowpass filtering.",
          .firstTitleOnHover = "Length" },
        { .layout = six,
          .description = "FMPHP is flange with positive spiked combs, modulation, and highpass filtering.",
          .firstTitleOnHover = "Length" },
        { .layout = six,
          .description = "FMNHP is flange with negative spiked combs, modulation, and highpass filtering.",
          .firstTitleOnHover = "Length" },
    };
}

// Built on the first call and then shared by all flanger pages. As a static it outlives them, so
// handing out a reference is enough.
const PageScheme& flangerScheme()
{
    // The group sizes are read from the type lists, while the rows are written out by hand, so a
    // new type needs a change in both. The double-click values follow the order of the sliders:
    // cutoff, feedback, pan and resonance go back to 0.5, gain and mix to 1.
    static const PageScheme scheme {
        .kind = EffectKind::flanger,
        .groups = { { "Phasers", std::ssize (Definitions::typeListA) },
                    { "Combs", std::ssize (Definitions::typeListB) },
                    { "Flangers", std::ssize (Definitions::typeListC) } },
        .hoverTexts = { "Scrolls to the previous flanger.", "Scrolls to the next flanger.",
                        "A visual hint of the currently selected flanger." },
        .stepKeys = PageScheme::upAndDown(),
        .sliders = { { { "Cutoff", "Sets the cutoff of the flanger.", cutoffText },
                       { "Feed.", "Sets the feedback of the flanger.", loopGainText ("% feedback.") },
                       { "Pan", "Sets the pan of the flanger.", pan },
                       { "Gain", "Sets the gain of the flanger.", volume },
                       { "Res.", "Sets the resonance of the flanger filter.", loopGainText ("% resonance.") },
                       { "Mix", "Sets mix of the flanger.", mix } } },
        .doubleClickValues = { 0.5f, 0.5f, 0.5f, 1.0f, 0.5f, 1.0f },
        .rows = flangerRows(),
    };

    return scheme;
}
} // namespace

// The page adds no behaviour of its own and leaves all of it to InletPage, which gets the shared
// scheme by reference and takes ownership of the new viewer. Page and viewer must be given the
// same slot, or the picture would show another effect than the sliders.
InletFLNGComponent::InletFLNGComponent (EditorContext& context, SlotAddress slot, SharedControls& sharedControls)
    : InletPage (context, slot, sharedControls, flangerScheme(), std::make_unique<InletFLNGViewer> (context, slot))
{
}
} // namespace Korvanth
