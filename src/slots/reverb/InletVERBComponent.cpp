#include "slots/reverb/InletVERBComponent.h"

#include "slots/ValueTexts.h"
#include "slots/reverb/InletVERBViewer.h"

namespace Korvanth
{
namespace
{
using namespace ValueTexts;
using enum ControlLayout;
using Range = InletDefinitions::Range;

auto rangeText (const Range& range, const char* unit)
{
    return [=] (float value) { return hundredths (range.convertFrom0to1 (value)) + unit; };
}

juce::String dampText (float value)
{
    return dampingHz (value) + "Hz.";
}

SliderRole sizeRole (const Range& metres)
{
    return { "Size", "Determines the size of the reverb.", rangeText (metres, "m.") };
}

SliderRole decayRole (const Range& seconds)
{
    return { "Decay", "Determines the decay of the reverb.", rangeText (seconds, "s.") };
}

std::vector<PageRow> reverbRows()
{
    return {
        { .layout = six,
          .first = sizeRole ({ 60.0f, 90.0f }),
          .fifth = decayRole ({ 0.5f, 80.0f, 0.0f, 0.25f }),
          .description = "A medium density reverb with a medium amount of color when the reverb size is shortened." },
        { .layout = six,
          .first = sizeRole ({ 40.0f, 70.0f }),
          .fifth = decayRole ({ 0.5f, 25.0f, 0.0f, 0.5f }),
          .description = "A sparsely diffused reverb with sometimes audible reflections." },
        { .layout = six,
          .first = sizeRole ({ 70.0f, 110.0f }),
          .fifth = decayRole ({ 1.0f, 50.0f, 0.0f, 0.25f }),
          .description = "A thick dense reverb, which has a long decay and modulated darker sound." },
        { .layout = six,
          .first = sizeRole ({ 30.0f, 90.0f }),
          .fifth = decayRole ({ 0.5f, 25.0f, 0.0f, 0.5f }),
          .description = "A thin reverb, which has a lighter and brighter tail." },
        { .layout = six,
          .first = sizeRole ({ 10.0f, 20.0f }),
          .fifth = decayRole ({ 0.1f, 0.25f, 0.0f, 0.5f }),
          .description = "A shortened reverb, which can be used to add color and dimension." },
    };
}

const PageScheme& reverbScheme()
{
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
