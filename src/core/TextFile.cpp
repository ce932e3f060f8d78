#include "core/TextFile.h"

#include "core/Utf16Halves.h"
#include "core/Utf8.h"

#include <array>
#include <climits>
#include <cstring>

namespace Korvanth::TextFile
{
namespace
{
constexpr std::string_view utf8Mark = "\xef\xbb\xbf", utf16LittleEndianMark = "\xff\xfe",
                           utf16BigEndianMark = "\xfe\xff";

/** Windows-1252's characters for the bytes 0x80 to 0x9f. The rest of the bytes are the characters of their number. */
constexpr std::array<char16_t, 32> windows1252 { 0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
                                                 0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008d, 0x017d, 0x008f,
                                                 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
                                                 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178 };

/** Builds a text from what hands its characters one by one to a function. Measured first, so that it is allocated
    once, at its size.
*/
template <typename ForEachCharacter>
juce::String build (const ForEachCharacter& forEachCharacter, size_t mostBytes)
{
    size_t size = 0;
    forEachCharacter ([&size] (juce::juce_wchar c) { size += juce::CharPointer_UTF8::getBytesRequiredFor (c); });

    if (size == 0 || size > mostBytes)
        return {};

    juce::String text;
    text.preallocateBytes (size);
    auto end = text.getCharPointer(); // a new string's own bytes
    forEachCharacter ([&end] (juce::juce_wchar c) { end.write (c); });
    end.writeNull();
    return text;
}

juce::String fromUtf16 (std::string_view bytes, bool isBigEndian, size_t mostBytes)
{
    const auto unitCount = bytes.size() / 2; // a last odd byte is no character's
    const auto unitAt = [&] (size_t i)
    {
        const auto first = static_cast<juce::uint32> (static_cast<unsigned char> (bytes[2 * i]));
        const auto second = static_cast<juce::uint32> (static_cast<unsigned char> (bytes[2 * i + 1]));
        return isBigEndian ? (first << 8) | second : (second << 8) | first;
    };

    return build (
        [&] (const auto& put)
        {
            using namespace Utf16Halves;

            for (size_t i = 0; i < unitCount; ++i)
            {
                const auto unit = unitAt (i);

                if (unit == 0)
                    return;

                if (! isHalf (unit))
                    put (static_cast<juce::juce_wchar> (unit));
                else if (isHigh (unit) && i + 1 < unitCount && isLow (unitAt (i + 1)))
                    put (static_cast<juce::juce_wchar> (join (unit, unitAt (++i))));
                else
                    put (static_cast<juce::juce_wchar> (replacementCharacter));
            }
        },
        mostBytes);
}

/** A byte's character in Windows-1252, in UTF-8: up to three bytes, and room for a fourth, so that each is copied
    whole.
*/
struct InUtf8
{
    std::array<char, 4> bytes;
    size_t length;
};

juce::String fromWindows1252 (std::string_view bytes, size_t mostBytes)
{
    static const auto table = []
    {
        std::array<InUtf8, 256> characters {};

        for (size_t byte = 0; byte < characters.size(); ++byte)
        {
            std::string utf8;
            Utf8::append (utf8, byte >= 0x80 && byte < 0xa0 ? windows1252[byte - 0x80] : static_cast<char32_t> (byte));
            std::ranges::copy (utf8, characters[byte].bytes.begin());
            characters[byte].length = utf8.size();
        }

        return characters;
    }();

    const auto characterOf = [] (char byte) -> const InUtf8& { return table[static_cast<unsigned char> (byte)]; };
    size_t size = 0;

    for (const auto byte : bytes)
        size += characterOf (byte).length;

    if (size > mostBytes)
        return {};

    constexpr auto room = sizeof (InUtf8::bytes) - 1;
    juce::String text;
    text.preallocateBytes (size + room);
    auto* end = text.getCharPointer().getAddress(); // a new string's own bytes

    for (const auto byte : bytes)
    {
        const auto& [utf8, length] = characterOf (byte);
        std::memcpy (end, utf8.data(), utf8.size());
        end += length;
    }

    *end = '\0';
    return text;
}

/** Up to the first zero, as a juce::String reads it. */
std::string_view upToZero (std::string_view bytes)
{
    return bytes.substr (0, bytes.find ('\0'));
}
} // namespace

juce::String decode (std::string_view bytes, size_t mostBytes)
{
    if (bytes.starts_with (utf16LittleEndianMark) || bytes.starts_with (utf16BigEndianMark))
        return fromUtf16 (bytes.substr (2), bytes.starts_with (utf16BigEndianMark), mostBytes);

    if (bytes.starts_with (utf8Mark))
        bytes.remove_prefix (utf8Mark.size());

    bytes = upToZero (bytes);

    if (! Utf8::isWellFormed (bytes))
        return fromWindows1252 (bytes, mostBytes);

    return bytes.size() <= mostBytes ? juce::String (juce::CharPointer_UTF8 (bytes.data()),
                                                     juce::CharPointer_UTF8 (bytes.data() + bytes.size()))
                                     : juce::String();
}

juce::String read (const juce::File& file, size_t mostBytes)
{
    juce::FileInputStream stream (file);
    const auto fileSize = static_cast<size_t> (std::max (stream.getTotalLength(), juce::int64 { 0 }));
    const auto length = std::min ({ mostBytes, fileSize, size_t { INT_MAX - 1 } });

    if (! stream.openedOk() || length == 0)
        return {};

    // The bytes go straight into a text's own, where they stay if they are the text.
    juce::String text;
    text.preallocateBytes (length);
    auto* const start = text.getCharPointer().getAddress();
    const auto size = static_cast<size_t> (std::max (stream.read (start, static_cast<int> (length)), 0));
    start[size] = '\0';

    const std::string_view bytes (start, size);
    return ! bytes.starts_with (utf8Mark) && Utf8::isWellFormed (upToZero (bytes)) ? text : decode (bytes, mostBytes);
}
} // namespace Korvanth::TextFile
