#pragma once

#include <juce_core/juce_core.h>

namespace Korvanth::Utf16Halves
{
constexpr juce::uint32 replacementCharacter = 0xfffd;
constexpr juce::uint32 lastCodePoint = 0x10ffff;

constexpr bool isHigh (juce::uint32 code) noexcept
{
    return code >= 0xd800 && code <= 0xdbff;
}

constexpr bool isLow (juce::uint32 code) noexcept
{
    return code >= 0xdc00 && code <= 0xdfff;
}

constexpr bool isHalf (juce::uint32 code) noexcept
{
    return isHigh (code) || isLow (code);
}

/** The character of a pair of halves. */
constexpr juce::uint32 join (juce::uint32 high, juce::uint32 low) noexcept
{
    return 0x10000 + ((high - 0xd800) << 10) + (low - 0xdc00);
}

/** Windows hands a text editor one key press for each UTF-16 half of a character beyond the first 65536, and JUCE
    keeps each half as a character of its own. This gives the text with each pair joined into its character, and a half
    alone as the replacement character.
*/
inline juce::String joined (const juce::String& text)
{
    juce::String result;

    for (auto next = text.getCharPointer(); ! next.isEmpty();)
    {
        const auto code = static_cast<juce::uint32> (next.getAndAdvance());

        if (! isHalf (code))
            result += static_cast<juce::juce_wchar> (code);
        else if (isHigh (code) && isLow (static_cast<juce::uint32> (*next)))
            result += static_cast<juce::juce_wchar> (join (code, static_cast<juce::uint32> (next.getAndAdvance())));
        else
            result += static_cast<juce::juce_wchar> (replacementCharacter);
    }

    return result;
}
} // namespace Korvanth::Utf16Halves
