#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace Korvanth::Utf8
{
/** How many bytes at the start of a text are UTF-8 as the standard has it: each character in its shortest form, no
    UTF-16 half, and nothing past U+10FFFF. It stops at the first byte that breaks the rule, or at a character cut short
    by the text's end.
*/
constexpr size_t wellFormedLength (std::string_view text) noexcept
{
    for (size_t i = 0; i < text.size();)
    {
        const auto lead = static_cast<unsigned char> (text[i]);

        if (lead < 0x80)
        {
            ++i;
            continue;
        }

        const size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                              : lead >= 0xe0 && lead <= 0xef ? 3
                              : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                             : 0;

        if (length == 0 || text.size() - i < length)
            return i;

        // The second byte's range leaves out the longer forms, the halves, and what lies past U+10FFFF.
        const auto second = static_cast<unsigned char> (text[i + 1]);
        const auto least = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
        const auto most = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;

        if (second < least || second > most)
            return i;

        for (size_t k = 2; k < length; ++k)
            if ((static_cast<unsigned char> (text[i + k]) & 0xc0) != 0x80)
                return i;

        i += length;
    }

    return text.size();
}

/** Whether a text is well-formed UTF-8 throughout. A reader of broken UTF-8 decodes what is there in a way of its own
    (JUCE's takes "\xe0\xa2" before a space for a quote), so only such a text reads the same to every reader.
*/
constexpr bool isWellFormed (std::string_view text) noexcept
{
    return wellFormedLength (text) == text.size();
}

constexpr bool isFirstByte (char byte) noexcept
{
    return (static_cast<unsigned char> (byte) & 0xc0) != 0x80;
}

/** The characters of a well-formed text. */
constexpr size_t countCharacters (std::string_view text) noexcept
{
    return static_cast<size_t> (std::ranges::count_if (text, isFirstByte));
}

/** The bytes of a well-formed text's first so many characters. */
constexpr size_t lengthOfFirst (std::string_view text, size_t characters) noexcept
{
    for (size_t i = 0; i < text.size(); ++i)
        if (isFirstByte (text[i]) && characters-- == 0)
            return i;

    return text.size();
}

/** Appends a character, which must be no UTF-16 half and not past U+10FFFF. */
inline void append (std::string& text, char32_t code)
{
    const auto put = [&text] (char32_t bits) { text += static_cast<char> (bits); };

    if (code < 0x80)
    {
        put (code);
    }
    else if (code < 0x800)
    {
        put (0xc0 | (code >> 6));
        put (0x80 | (code & 0x3f));
    }
    else if (code < 0x10000)
    {
        put (0xe0 | (code >> 12));
        put (0x80 | ((code >> 6) & 0x3f));
        put (0x80 | (code & 0x3f));
    }
    else
    {
        put (0xf0 | (code >> 18));
        put (0x80 | ((code >> 12) & 0x3f));
        put (0x80 | ((code >> 6) & 0x3f));
        put (0x80 | (code & 0x3f));
    }
}
} // namespace Korvanth::Utf8
