#pragma once

#include <algorithm>
#include <array>
#include <string>

namespace Korvanth::Testing
{
/** The characters that end a paragraph, those of Unicode's bidirectional class B. A text that the editor draws on one
    line holds a space in place of each.
*/
inline constexpr std::array<char32_t, 7> paragraphSeparators { 0x0a, 0x0d, 0x1c, 0x1d, 0x1e, 0x85, 0x2029 };

inline std::u32string withSpacesForSeparators (std::u32string text)
{
    const auto isSeparator = [] (char32_t c)
    { return std::ranges::find (paragraphSeparators, c) != paragraphSeparators.end(); };
    std::ranges::replace_if (text, isSeparator, U' ');
    return text;
}
} // namespace Korvanth::Testing
