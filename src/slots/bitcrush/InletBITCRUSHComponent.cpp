/*
 * Describes the bitcrusher's page as a table and hands it to InletPage together with its viewer.
 * bitcrushRows() crosses three decimator families with ten types, and bitcrushScheme() adds the
 * menu groups, the usual slider roles and the double-click values. The order of the rows ties the
 * parts together, because the menu groups take them one after another.
 */
#include "slots/bitcrush/InletBITCRUSHComponent.h"

#include "slots/ValueTexts.h"
#include "slots/bitcrush/InletBITCRUSHViewer.h"

namespace Korvanth
{
namespace
{
using namespace ValueTexts;
using enum ControlLayout;

// The text counts down as the slider rises: 0.25 reads as a 75% reduction, and 1 as none.
juce::String rateText (float value)
{
    return remainingPercent (value) + "% reduction in sample rate.";
}

std::vector<PageRow> bitcrushRows()
{
    // Rows that name this as their second role replace the usual "Res." slider with it. roleOf()
    // picks it because its value text is set.
    const SliderRole warp { "Warp", "Warps the mesh net.", percentThen ("% warp.") };

    // Every family has these types. Their descriptions finish the family's sentence.
    const PageRow types[] {
        { .layout = four, .description = "." },
        { .layout = four, .description = " and a ramp modulating on the decimator." },
        { .layout = four, .description = " and a triangle wave modulating on the decimator." },
        { .layout = fiveSecondBelow, .description = " and a lowpass filter attached on the decimator." },
        { .layout = fiveSecondBelow,
          .description = " and a lowpass filter attached on the decimator as it is modulated by a ramp." },
        { .layout = fiveSecondBelow,
          .description = " and a lowpass filter attached on the decimator as it is modulated by a triangle wave." },
        { .layout = four, .description = " with width." },
        { .layout = fiveSecondBelow, .second = warp, .description = " with a slight offset delay." },
        { .layout = fiveSecondBelow, .description = " with a lowpass filter and width." },
        { .layout = fiveSecondBelow,
          .second = warp,
          .description = " with a lowpass filter and a slight offset delay." },
    };

    // The rows come out family by family, 30 in all. Row 12, counted from 0, is thus the third
    // type of Decimator II, the triangle wave without a filter.
    std::vector<PageRow> rows;

    // Each row starts as a copy of its type, which keeps the layout and any second role. Only the
    // description is replaced, by the family's text with the type's ending after it.
    for (const auto* family :
         { "Decimator I is aliasing without bit reduction", "Decimator II is aliasing with reduced bits",
           "Decimator III is aliasing with reduced bits + dithering" })
        for (const auto& type : types)
            rows.emplace_back (type).description = family + type.description;

    return rows;
}

const PageScheme& bitcrushScheme()
{
    // This has to equal the number of entries in types. Otherwise the sub-menus would no longer
    // begin where a family's rows begin.
    constexpr auto familySize = InletBitcrushDefinitions::typesPerList;

    // Built on the first call and then kept, so the returned reference stays valid for every page.
    // The fifth slider has an empty role, and no row gives it another.
    static const PageScheme scheme {
        .kind = EffectKind::bitcrush,
        .groups = { { "Decimator I", familySize }, { "Decimator II", familySize }, { "Decimator III", familySize } },
        .hoverTexts = { "Scroll to the previous bitcrusher filter.", "Scroll to the next bitcrusher filter.",
                        "Visualize hint to the bitcrusher." },
        .stepKeys = PageScheme::upAndDown(),
        .sliders = { { { "Rate", "Set the rate of the bitcrusher.", rateText },
                       { "Res.", "Set the resonance of the bitcrusher filter.", percentThen ("% resonance.") },
                       { "Pan", "Set the pan of the bitcrusher.", pan },
                       { "Volume", "Set the volume of the bitcrusher.", volume },
                       {},
                       { "Mix", "Set the mix of the bitcrusher.", mix } } },
        .doubleClickValues = { 1.0f, 0.0f, 0.5f, 1.0f, 0.0f, 1.0f },
        .rows = bitcrushRows(),
    };

    return scheme;
}
} // namespace

// The viewer is made for the same context and slot as the page, and its ownership passes to the
// base class.
InletBITCRUSHComponent::InletBITCRUSHComponent (EditorContext& context, SlotAddress slot,
                                                SharedControls& sharedControls)
    : InletPage (context, slot, sharedControls, bitcrushScheme(), std::make_unique<InletBITCRUSHViewer> (context, slot))
{
}
} // namespace Korvanth
