/*
 * Builds the variant names of each effect kind and keeps one constant row of facts per kind. A
 * caller goes from an EffectKind through EffectDescription::of to the row, and from the row's
 * function pointer to a newly built list of names. A name's place in that list is its variant
 * number, so moving a name renumbers variants.
 */
#include "core/EffectDefinitions.h"

namespace Korvanth
{
namespace
{
// The comma fold runs from left to right, so an item's index is its own place plus the sizes of
// the lists before it.
template <typename... Lists>
juce::StringArray flatten (const Lists&... lists)
{
    juce::StringArray names;
    (names.addArray (juce::StringArray (lists.data(), static_cast<int> (lists.size()))), ...);
    return names;
}

template <typename Definitions>
constexpr EffectDescription describe (const char* name, const char* selectorNameSuffix, int defaultVariant)
{
    return { name, Definitions::selectWord, selectorNameSuffix, &Definitions::getAllTypeNames, defaultVariant };
}

// The rows stand in the order of EffectKind, which indexes them. The last number counts through
// the joined names from 0: the filter's 11 is "SVF LP 12", the delay's 1 is "Trad. Delay Fixed".
constexpr std::array descriptions {
    describe<InletFLTRDefinitions> ("Filter", " filter selections", 11),
    describe<InletFLNGRDefinitions> ("Flanger", " flanger selections", 1),
    describe<InletSaturatorDefinitions> ("Saturator", " saturator selections", 0),
    describe<InletBitcrushDefinitions> ("Bitcrush", " bitcrush selections", 0),
    describe<InletTIMEDefinitions> ("Delay", " Delay Selections", 1),
    describe<InletVERBDefinitions> ("Reverb", " reverb selections", 0),
    describe<InletUTILITYDefinitions> ("Utility", " utility selections", 0),
};
} // namespace

const EffectDescription& EffectDescription::of (EffectKind kind)
{
    // The kind must be one of the enumerators, since it is used as an index as it stands.
    return descriptions[static_cast<size_t> (kind)];
}

juce::StringArray InletFLTRDefinitions::getAllTypeNames()
{
    return flatten (typeListA, typeListB, typeListC);
}

juce::StringArray InletFLNGRDefinitions::getAllTypeNames()
{
    return flatten (typeListA, typeListB, typeListC);
}

juce::StringArray InletSaturatorDefinitions::getAllTypeNames()
{
    return flatten (typeListA, typeListB, typeListC);
}

juce::StringArray InletBitcrushDefinitions::getAllTypeNames()
{
    juce::StringArray names;

    // The types run fastest, so a variant is 10 * numeral + type: 12 is "Decimator Tri II".
    for (const auto* numeral : numerals)
        for (const auto* type : typeList)
            names.add (juce::String (type) + " " + numeral);

    return names;
}

juce::StringArray InletTIMEDefinitions::getAllTypeNames()
{
    juce::StringArray names;

    // The timings run fastest, so a variant is 4 * type + timing: 6 is "Multi-Tap Triple".
    for (const auto* type : typeList)
        for (const auto* timing : timingList)
            names.add (juce::String (type) + " " + timing);

    // These follow the 5 * 4 combinations, so "Doubler" is 20 and "Tremolo" is 24.
    names.addArray (flatten (modulationList));
    return names;
}

juce::StringArray InletVERBDefinitions::getAllTypeNames()
{
    return flatten (modelList);
}

juce::StringArray InletUTILITYDefinitions::getAllTypeNames()
{
    return flatten (modeList);
}
} // namespace Korvanth
