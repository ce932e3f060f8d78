/*
 * Gathers the fixed sizes, ID words, gain and frequency limits, and value ranges that other code
 * builds on, and the two tests that split a source index into LFO or macro. Nothing here changes
 * after start-up, so any thread may read it. The counts, the word arrays and the index tests
 * depend on one another, so a change to one has to be carried through to the others.
 */
#pragma once

#include <juce_dsp/juce_dsp.h>

namespace Korvanth
{
/** The sizes, constants, ID words and value ranges that the whole plug-in shares. */
struct InletDefinitions
{
    using Range = juce::NormalisableRange<float>;

    static constexpr int channelCount = 2;
    static constexpr int chainCount = 2;
    static constexpr int slotsPerChain = 10;
    // The slider number indexes sliderWords, and the button number buttonWords, so each count must
    // not exceed the size of its array.
    static constexpr int slidersPerSlot = 6;
    static constexpr int buttonsPerSlot = 2;

    /** A binding's source index: the curve LFOs come first, then the macros. */
    static constexpr int noSource = -1;
    // Macro IDs contain lfoCount + macro, so a change here renames the macros' parameters as well
    // as moving their source indices.
    static constexpr int lfoCount = 12;
    static constexpr int macroCount = 5;
    // With 12 LFOs and 5 macros, 0 to 11 are LFOs and 12 to 16 are macros.
    static constexpr int sourceCount = lfoCount + macroCount;
    static constexpr int sourceIndexMax = 17;

    static constexpr double defaultSampleRate = 44100.0;
    static constexpr int defaultBlockSize = 512;
    static constexpr float defaultBpm = 120.0f;

    /** Far outside music, but within these every length and every rate is a number that can be worked with. */
    static constexpr float slowestBpm = 0.1f, fastestBpm = 1.0e6f;

    /** 10^1.8, or +36 dB. */
    static constexpr float clipLevel = 63.095734f;

    /** The unit, in blocks, of the intervals at which slow controls are read again. */
    static constexpr int reloadInterval = 3;

    // ID parts, joined without separators: the value word and ".S01" make "M..S01", with both
    // dots. Changing a word changes every ID made from it, and values stored under the old ones no
    // longer match.
    static constexpr auto valueWord = "M.";
    static constexpr auto amountLeftWord = "AMT.L";
    static constexpr auto amountRightWord = "AMT.R";
    static constexpr auto sourceLeftWord = "ID.L";
    static constexpr auto sourceRightWord = "ID.R";
    static constexpr std::array sliderWords { ".S01", ".S02", ".S03", ".S04", ".S05", ".S06" };
    static constexpr std::array buttonWords { ".B01", ".B02" };
    static constexpr auto limiterId = "LST.BX.LMT";
    static constexpr auto swapAttachKey = "SWP.ATTCH";

    static constexpr auto presetChangeKey = "PRST.CHNG";
    static constexpr auto showDropBoxKey = "SHW.DRP.BOX";
    static constexpr auto minimapSuffix = "SX";
    static constexpr auto macroLabelSuffix = ".LBL";

    /** The characters of a macro's name: more than its knob shows, which is the name's beginning. */
    static constexpr size_t longestLabel = 64;

    static constexpr float limiterReleaseMs = 150.0f;
    static constexpr float limiterThresholdDb = 0.0f;
    // At 44100 Hz this ramp lasts 10584 samples, and the short one below about 220.
    static constexpr float slowGainRampSeconds = 0.24f;
    static constexpr float gainRampSeconds = 0.005f;

    // At a mix of one half this gives dry and wet 0.707 each, which holds the power of unrelated
    // signals; the linear rule gives 0.5 each, which holds the level of identical ones.
    static constexpr auto sin3dBMixingRule = juce::dsp::DryWetMixingRule::sin3dB;
    static constexpr auto linearMixingRule = juce::dsp::DryWetMixingRule::linear;
    static constexpr auto enginePannerRule = juce::dsp::PannerRule::sin6dB;
    static constexpr auto footerPannerRule = juce::dsp::PannerRule::sin3dB;

    // Still below the 21609 Hz that limitFilterFrequency allows at 44100 Hz; at 32000 Hz that
    // function cuts it to 15680.
    static constexpr float maxFrequencyHz = 21000.0f;
    static constexpr float minFrequencyHz = 20.0f;
    // The Q at which a second-order low-pass is as flat as it can be without a resonant peak.
    static constexpr float invSqrt2 = 0.70710677f;

    static inline const float logFrequencySpan = std::log (maxFrequencyHz / minFrequencyHz);
    // Equal steps of the control are equal musical intervals: 0.5 gives 20 * sqrt (1050), about
    // 648 Hz. The functions ignore the range's end and use logFrequencySpan, so the two must
    // agree. The frequency must be above 0 to have a logarithm.
    static inline const Range frequencyRange { minFrequencyHz, maxFrequencyHz,
                                               [] (float start, float, float proportion)
                                               { return start * std::exp (proportion * logFrequencySpan); },
                                               [] (float start, float, float hertz)
                                               { return std::log (hertz / start) / logFrequencySpan; } };

    static inline const Range unitRange { 0.0f, 1.0f };
    // A skew above 1 gives the upper values more travel: 0.5 maps to 0.1 + 0.8 * sqrt (0.5), about
    // 0.67.
    static inline const Range narrowUnitRange { 0.1f, 0.9f, 0.0f, 2.0f };
    // The final true applies the skew outwards from the middle, so the centre of the travel is the
    // midpoint, about 1.6, and is the finest part.
    static inline const Range qRangeWide { invSqrt2, 2.5f, 0.0f, 0.5f, true };
    static inline const Range qRangeNarrow { invSqrt2, 1.8f, 0.0f, 0.5f, true };
    static inline const Range qRangeHigh { 1.0f, 5.0f, 0.0f, 0.5f, true };
    static inline const Range resonanceRange { 0.0f, 0.7f, 0.0f, 0.5f, true };
    // Skewed from the low end: 0.5 maps to 0.125 + 3.875 * 0.25, about 1.09, so a factor of 1 lies
    // just below the centre.
    static inline const Range factorRangeFour { 0.125f, 4.0f, 0.0f, 0.5f };
    static inline const Range factorRangeTwo { 0.5f, 2.0f, 0.0f, 0.5f };
    static inline const Range amountRange { -1.0f, 1.0f, 0.0f, 1.0f, true };
    static inline const Range panRange { -1.0f, 1.0f, 0.0f, 1.0f, true };
    // Finer around 0 than amountRange: 0.75 gives 0.25 here and 0.5 there.
    static inline const Range bipolarRangeSkewed { -1.0f, 1.0f, 0.0f, 0.5f, true };
};

constexpr bool isLfoSource (int sourceIndex) noexcept
{
    // The lower bound keeps noSource, -1, from becoming an array index.
    return sourceIndex >= 0 && sourceIndex < InletDefinitions::lfoCount;
}

constexpr bool isMacroSource (int sourceIndex) noexcept
{
    // Subtract lfoCount from an accepted index to get the macro: 14 is macro 2.
    return sourceIndex >= InletDefinitions::lfoCount && sourceIndex < InletDefinitions::sourceCount;
}
} // namespace Korvanth
