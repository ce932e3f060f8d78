/*
 * Declares the effect kinds, the names of their variants and the word that ends each kind's
 * selector ID. The name lists are compile-time arrays, and each kind's getAllTypeNames turns its
 * own into one list whose indices are the variant numbers. EffectDescription gives all kinds one
 * shape, so that code which holds only an EffectKind can reach the name, the selector word and the
 * variants without knowing the struct behind them.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace Korvanth
{
/** In the order of a slot's "effect mode" parameter. */
enum class EffectKind
{
    // The values count from 0 and index the table behind EffectDescription::of, so a new kind
    // needs its row at the same place there. Inserting one in the middle shifts the number of each
    // later kind.
    filter,
    flanger,
    saturator,
    bitcrush,
    delay,
    reverb,
    utility
};

// For loops over the kinds. It does not follow the enum by itself: a new enumerator must be added
// here too.
inline constexpr std::array allEffectKinds { EffectKind::filter,   EffectKind::flanger, EffectKind::saturator,
                                             EffectKind::bitcrush, EffectKind::delay,   EffectKind::reverb,
                                             EffectKind::utility };

/** The filter's variants. Like every kind's, they are numbered through the lists in order. */
struct InletFLTRDefinitions
{
    static constexpr auto selectWord = "FLT.SLCT";
    // Variants 0 to 16.
    static constexpr std::array typeListA { "LP 6",      "LP 12",     "LP 24",     "LP 48",     "BP 12",    "BP 24",
                                            "BP 48",     "HP 6",      "HP 12",     "HP 24",     "HP 48",    "SVF LP 12",
                                            "SVF BP 12", "SVF HP 12", "LDR LP 24", "LDR BP 24", "LDR HP 24" };
    // Variants 17 to 23: "Notch" is 17 + 3 = 20.
    static constexpr std::array typeListB { "Low shelf", "High shelf", "Peak",    "Notch",
                                            "BW LP 48",  "BW HP 48",   "BW BP 48" };
    // Variants 24 to 44. "LP 12", "BP 12" and "HP 12" also stand in the first list, so a name
    // alone does not identify a variant: "LP 12" is both 1 and 27.
    static constexpr std::array typeListC { "LH 6",     "LH 12",    "LB 12",    "LP 12",    "LN 12",    "HB 12",
                                            "HP 12",    "HN 12",    "BP 12",    "BN 12",    "PP 12",    "PN 12",
                                            "NN 12",    "L/B/H 12", "L/B/H 24", "L/P/H 12", "L/P/H 24", "L/N/H 12",
                                            "L/N/H 24", "B/P/N 12", "B/P/N 24" };
    // The two counts turn a variant back into a list and a place. Variant 20 is past typeCountA,
    // and 20 - 17 = 3 is its place in typeListB; from 17 + 7 = 24 on, both counts come off and the
    // rest is a place in typeListC.
    static constexpr int typeCountA = typeListA.size();
    static constexpr int typeCountB = typeListB.size();

    static juce::StringArray getAllTypeNames();
};

/** The flanger's variants: phasers, combs and flangers. */
struct InletFLNGRDefinitions
{
    static constexpr auto selectWord = "FLNG.SLCT";
    // Ten names, so typeListB begins at variant 10 and, with its twelve, typeListC at 22.
    static constexpr std::array typeListA { "P2", "P4", "P8", "P16", "P24", "P32", "PN2", "PN4", "PN8", "PN16" };
    static constexpr std::array typeListB { "CP",   "CPE",  "CN",  "CNE",  "CPLP", "CNLP",
                                            "CPHP", "CNHP", "CPW", "CPEW", "CNW",  "CNEW" };
    static constexpr std::array typeListC { "FP",  "FN",  "FPLP",  "FNLP",  "FPHP",  "FNHP",
                                            "FMP", "FMN", "FMPLP", "FMNLP", "FMPHP", "FMNHP" };
    static constexpr float positiveScaleMs = 6.0f;
    static constexpr float negativeScaleMs = 5.0f;

    static juce::StringArray getAllTypeNames();
};

/** The saturator's variants: clippers, rectifiers and folders. */
struct InletSaturatorDefinitions
{
    static constexpr auto selectWord = "SAT.SLCT";
    // Variants 0 to 2; typeListB takes 3 to 6 and typeListC 7 and 8.
    static constexpr std::array typeListA { "Soft Clip", "Medium Clip", "Hard Clip" };
    static constexpr std::array typeListB { "1/8th Rectifier", "1/2 Rectifier", "3/4th Rectifier", "Fully Rectified" };
    static constexpr std::array typeListC { "Sine Folding", "Quorel C259" };

    static juce::StringArray getAllTypeNames();
};

/** The bitcrusher's variants: three lists of the same ten types, told apart by a numeral. */
struct InletBitcrushDefinitions
{
    static constexpr auto selectWord = "BIT.SLCT";
    static constexpr std::array typeList { "Decimator",         "Decimator Saw",    "Decimator Tri",  "Decimator LP",
                                           "Decimator Saw LP",  "Decimator Tri LP", "Decimator Wide", "Decimator Mesh",
                                           "Decimator Wide LP", "Decimator Mesh LP" };
    // A fourth numeral would add ten variants at the end and leave the existing numbers alone,
    // while an eleventh type would shift those of "II" and "III".
    static constexpr std::array numerals { "I", "II", "III" };
    // Dividing a variant by this gives the numeral, and the remainder gives the type: 25 is
    // numeral 2 and type 5, "Decimator Tri LP III".
    static constexpr int typesPerList = typeList.size();

    static juce::StringArray getAllTypeNames();
};

/** The delay's variants: every type in every timing, then the modulation types. */
struct InletTIMEDefinitions
{
    static constexpr auto selectWord = "TM.SLCT";
    static constexpr std::array typeList { "Trad. Delay", "Multi-Tap", "Lo-Fi", "Duck", "Diffuse" };
    // Its size is the stride between types, so a fifth timing would renumber the variants from
    // "Multi-Tap Free" on.
    static constexpr std::array timingList { "Free", "Fixed", "Triple", "Dotted" };
    // These have no timing, and so add one variant each, not four.
    static constexpr std::array modulationList { "Doubler", "Slapback", "Slapback Warble", "Vibrato", "Tremolo" };

    static juce::StringArray getAllTypeNames();
};

/** The reverb's models. */
struct InletVERBDefinitions
{
    static constexpr auto selectWord = "VB.SLCT";
    static constexpr std::array modelList { "Verb Room", "Ice Cave", "Hallway", "Canyon Verb", "Tile Room" };

    static juce::StringArray getAllTypeNames();
};

/** The utility's modes. */
struct InletUTILITYDefinitions
{
    static constexpr auto selectWord = "UT.SLCT";
    static constexpr std::array modeList { "Volume", "Pan", "Stereoizer", "Frequency Shifter", "Latch", "Glitch" };
    static constexpr float shiftLimitHz = 1000.0f;
    // Linear and symmetric: 0.5 is no shift, and 0.75 is +500 Hz.
    static inline const juce::NormalisableRange<float> shiftRange { -shiftLimitHz, shiftLimitHz };

    static juce::StringArray getAllTypeNames();
};

/** What every effect kind has: a name, and a parameter that selects its variant. */
struct EffectDescription
{
    // The reference is to a constant table that lasts as long as the program, so it may be kept.
    static const EffectDescription& of (EffectKind kind);

    const char* name;
    const char* selectWord;
    const char* selectorNameSuffix;
    // Builds a new list on each call, which allocates memory; keep the result rather than call it
    // in a loop or on the audio thread.
    juce::StringArray (*getAllTypeNames)();
    // An index into the list from getAllTypeNames, to be checked whenever names are added or
    // moved.
    int defaultVariant;
};
} // namespace Korvanth
