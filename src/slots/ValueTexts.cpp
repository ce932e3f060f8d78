/*
 * Formats slider values as help-line texts. The small number functions cut by converting to int,
 * and the texts with units are put together from them. The frequency texts first map the value
 * through the shared frequency range.
 */
#include "slots/ValueTexts.h"

#include "core/InletDefinitions.h"

namespace Korvanth::ValueTexts
{
juce::String whole (float number)
{
    return juce::String (static_cast<int> (number));
}

// The conversion drops digits towards zero, for negative numbers too: -3.456 becomes -345 and then
// -3.45.
float cutToHundredths (float number)
{
    return static_cast<float> (static_cast<int> (number * 100.0f)) / 100.0f;
}

juce::String hundredths (float number)
{
    return juce::String (cutToHundredths (number));
}

juce::String percent (float value)
{
    return whole (value * 100.0f);
}

// Both this and percent() cut, so a pair can add up to 99: 0.335 gives 66 and 33.
juce::String remainingPercent (float value)
{
    return juce::String (static_cast<int> ((1.0 - value) * 100.0));
}

juce::String cutoffHz (float value)
{
    // Rounding errors can leave the top of the range just short of its whole number.
    constexpr auto top = InletDefinitions::maxFrequencyHz;
    const auto hertz = InletDefinitions::frequencyRange.convertFrom0to1 (value);
    return whole (hertz >= top - 1.0f ? top : hertz);
}

juce::String dampingHz (float value)
{
    constexpr auto lowestHz = 40.0f;
    // The value is mirrored before the conversion, so 0 gives the top of the range. The clamp
    // keeps the low end from going under 40.
    const auto hertz = InletDefinitions::frequencyRange.convertFrom0to1 (1.0f - value);
    return juce::String (std::clamp (hertz, lowestHz, InletDefinitions::maxFrequencyHz));
}

juce::String pan (float value)
{
    return remainingPercent (value) + "% left / " + percent (value) + "% right.";
}

juce::String volume (float value)
{
    constexpr auto lowestDb = -60.0;
    // A value of 0.5 gives -30. At 0 the result is -60, which lies below silenceDb and reads "-inf
    // ".
    const auto decibels = cutToHundredths (static_cast<float> ((1.0 - value) * lowestDb));
    return (decibels < silenceDb ? juce::String ("-inf ") : juce::String (decibels)) + " dB volume.";
}

juce::String mix (float value)
{
    return remainingPercent (value) + "% dry / " + percent (value) + "% wet.";
}
} // namespace Korvanth::ValueTexts
