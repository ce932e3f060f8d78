/*
 * Describes the reverb page as data: one row for each of the five models and one scheme of
 * sliders, texts and reset values. Size and Decay cover spans that depend on the model, so their
 * texts come from ReverbCore through rowOf(), while the other four sliders are fixed in the
 * scheme. The constructor hands the scheme and a new viewer to InletPage.
 */
#include "slots/reverb/InletVERBComponent.h"

#include "engines/reverb/ReverbCore.h"
#include "slots/ValueTexts.h"
#include "slots/reverb/InletVERBViewer.h"

namespace Korvanth
{
namespace
{
using namespace ValueTexts;
using enum ControlLayout;
using Range = InletDefinitions::Range;

// The lambda copies the range, so it outlives the reference passed in. The unit is copied only as
// a pointer and must stay valid as long as the lambda, which string literals do.
auto rangeText (const Range& range, const char* unit)
{
    return [=] (float value) { return hundredths (range.convertFrom0to1 (value)) + unit; };
}

juce::String dampText (float value)
{
    return dampingHz (value) + "Hz.";
}

/** The page shows the room's milliseconds as metres. */
PageRow rowOf (int model, const char* description)
{
    const auto& spans = ReverbCore::spansOf (model);

    return { .layout = six,
             .first = { "Size", "Determines the size of the reverb.", rangeText (spans.roomMs, "m.") },
             .fifth = { "Decay", "Determines the decay of the reverb.", rangeText (spans.decaySeconds, "s.") },
             .description = description };
}

// A row's place in the list equals the model number given to rowOf(). InletVERBViewer keeps its
// arrangements in a table of the same length, indexed by the variant, so a new model needs an
// entry in both.
std::vector<PageRow> reverbRows()
{
    return {
        rowOf (0, "A medium density reverb with a medium amount of color when the reverb size is shortened."),
        rowOf (1, "A sparsely diffused reverb with sometimes audible reflections."),
        rowOf (2, "A thick dense reverb, which has a long decay and modulated darker sound."),
        rowOf (3, "A thin reverb, which has a lighter and brighter tail."),
        rowOf (4, "A shortened reverb, which can be used to add color and dimension."),
    };
}

const PageScheme& reverbScheme()
{
    // Built on the first call and shared by later ones, which makes it safe to return by
    // reference. The empty first and fifth sliders are the ones rowOf() fills for each model, and
    // the reset values follow the same order of six: Size 0.5, Decay 0.2.
    static const PageScheme scheme {
        .kind = EffectKind::reverb,
        .hoverTexts = { "Selects the next previous mode.", "Selects the next reverb mode.",
                        "A visual of the selected reverb mode." },
        .sliders = { { {},
                       { "Damp", "Determines how damp the reverb becomes.", dampText },
                       { "Pan", "Determines the pan of the reverb.", pan },
                       { "Volume", "Determines the volume of the reverb.", volume },
                       {},
                       { "Mix", "Determines the mix of the reverb.", mix } } },
        .doubleClickValues = { 0.5f, 0.0f, 0.5f, 1.0f, 0.2f, 0.5f },
        .rows = reverbRows(),
    };

    return scheme;
}
} // namespace

InletVERBComponent::InletVERBComponent (EditorContext& context, SlotAddress slot, SharedControls& sharedControls)
    : InletPage (context, slot, sharedControls, reverbScheme(), std::make_unique<InletVERBViewer> (context, slot))
{
}
} // namespace Korvanth
