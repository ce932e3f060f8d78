#pragma once

#include <juce_core/juce_core.h>

/*  The help-line texts for a slider's value, in 0..1, that several pages share. Numbers are cut off, never rounded. */
namespace Korvanth::ValueTexts
{
/** The whole part of a number. */
juce::String whole (float number);

/** A number without what follows its second decimal. */
float cutToHundredths (float number);

/** That number, without trailing zeros. */
juce::String hundredths (float number);

juce::String percent (float value);

/** Makes the text of a percentage with some words after it. */
inline auto percentThen (const char* words)
{
    return [=] (float value) { return percent (value) + words; };
}

/** The percentage that a value lacks to 1. */
juce::String remainingPercent (float value);

/** The entry of a list that a value has reached: the last only at 1. */
template <size_t count>
juce::String entryAt (const std::array<const char*, count>& entries, float value)
{
    return entries[static_cast<size_t> (value * (count - 1))];
}

/** Whole hertz on the frequency range. */
juce::String cutoffHz (float value);

/** Hertz on the frequency range, falling as the value rises. */
juce::String dampingHz (float value);

juce::String pan (float value);
juce::String volume (float value);
juce::String mix (float value);

/** The levels below this read "-inf ". */
inline constexpr float silenceDb = -59.9f;
} // namespace Korvanth::ValueTexts
