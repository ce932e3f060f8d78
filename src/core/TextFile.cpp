#include "core/TextFile.h"

#include "core/Utf16Halves.h"
#include "core/Utf8.h"

#include <array>
#include <climits>
#include <cstring>
#include <filesystem>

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

constexpr auto roomToCopyWhole = sizeof (InUtf8::bytes) - 1;

const InUtf8& inUtf8 (char windows1252Byte)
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

    return table[static_cast<unsigned char> (windows1252Byte)];
}

/** The bytes that Windows-1252's text takes in UTF-8. */
size_t lengthInUtf8 (std::string_view windows1252Bytes)
{
    size_t length = 0;

    for (const auto byte : windows1252Bytes)
        length += inUtf8 (byte).length;

    return length;
}

/** A text of so many bytes, to be written, with room to copy each character whole. */
std::pair<juce::String, char*> uninitialised (size_t bytes)
{
    juce::String text;
    text.preallocateBytes (bytes + roomToCopyWhole);
    return { text, text.getCharPointer().getAddress() }; // a new string's own bytes
}

/** Writes Windows-1252's text in UTF-8, and gives the end of what it wrote. */
char* writeInUtf8 (std::string_view windows1252Bytes, char* end)
{
    for (const auto byte : windows1252Bytes)
    {
        const auto& [utf8, length] = inUtf8 (byte);
        std::memcpy (end, utf8.data(), utf8.size());
        end += length;
    }

    return end;
}

juce::String fromWindows1252 (std::string_view bytes, size_t mostBytes)
{
    const auto size = lengthInUtf8 (bytes);

    if (size > mostBytes)
        return {};

    auto [text, end] = uninitialised (size);
    *writeInUtf8 (bytes, end) = '\0';
    return text;
}

/** Hands a file's bytes from a position to a function, a piece at a time, up to so many or to the first zero. False
    if the file ends before, or the function says so.
*/
template <typename Use>
bool forEachPiece (juce::FileInputStream& stream, juce::int64 start, size_t length, const Use& use)
{
    std::array<char, 1 << 16> buffer {};

    if (! stream.setPosition (start))
        return false;

    for (auto left = length; left > 0;)
    {
        const auto count = stream.read (buffer.data(), static_cast<int> (std::min (left, buffer.size())));
        const auto piece = std::string_view (buffer.data(), static_cast<size_t> (std::max (count, 0)));
        const auto text = piece.substr (0, piece.find ('\0'));

        if (piece.empty() || ! use (text))
            return false;

        left = text.size() < piece.size() ? 0 : left - piece.size();
    }

    return true;
}

/** What a first pass over a file's bytes finds, up to their first zero: how many there are, whether they are
    well-formed UTF-8, and else how many bytes their text takes in UTF-8 as Windows-1252.
*/
struct Survey
{
    size_t length = 0, lengthInUtf8 = 0;
    bool isUtf8 = true;
};

std::optional<Survey> survey (juce::FileInputStream& stream, juce::int64 start, size_t length)
{
    Survey found;
    std::string cutShort; // the bytes of a character that the last piece began

    const auto isUtf8 = [&] (std::string_view piece)
    {
        found.length += piece.size();

        if (! found.isUtf8)
            return true;

        const auto joined = cutShort.empty() ? std::string() : cutShort + std::string (piece);
        const auto text = cutShort.empty() ? piece : std::string_view (joined);
        cutShort = text.substr (Utf8::wellFormedLength (text));
        found.isUtf8 = cutShort.size() < 4; // else a character is broken, not cut short
        return true;
    };

    if (! forEachPiece (stream, start, length, isUtf8))
        return std::nullopt;

    found.isUtf8 = found.isUtf8 && cutShort.empty();

    if (found.isUtf8)
    {
        found.lengthInUtf8 = found.length;
        return found;
    }

    // Windows-1252's text takes more bytes than the file, which another pass counts.
    const auto countAsWindows1252 = [&found] (std::string_view piece)
    {
        found.lengthInUtf8 += lengthInUtf8 (piece);
        return true;
    };

    return forEachPiece (stream, start, found.length, countAsWindows1252) ? std::optional (found) : std::nullopt;
}

/** Reads a file's bytes from a position into a text of so many bytes, as they are or from Windows-1252. Empty if the
    file has grown or shrunk since it was surveyed; one rewritten at the same length in between may give a mix of both,
    which the reader of its text checks as it checks any.
*/
juce::String readInUtf8 (juce::FileInputStream& stream, juce::int64 start, const Survey& found)
{
    const auto size = found.lengthInUtf8;
    auto [text, end] = uninitialised (size);
    const auto* const last = end + size;

    const auto isRead = forEachPiece (stream, start, found.length,
                                      [&] (std::string_view piece)
                                      {
                                          const auto room = static_cast<size_t> (last - end);

                                          if (found.isUtf8)
                                          {
                                              if (piece.size() > room)
                                                  return false;

                                              end = std::ranges::copy (piece, end).out;
                                          }
                                          else
                                          {
                                              if (lengthInUtf8 (piece) > room)
                                                  return false;

                                              end = writeInUtf8 (piece, end);
                                          }

                                          return true;
                                      });

    if (! isRead || end != last)
        return {};

    *end = '\0';
    return text;
}

/** Whether a file, after its links, is a regular one. Asked before it is opened: opening a pipe waits until something
    opens it for writing, and a device is no text, whatever size it gives.
*/
bool isRegularFile (const juce::File& file)
{
    const std::u8string path (reinterpret_cast<const char8_t*> (file.getFullPathName().toRawUTF8()));
    std::error_code unknown; // a file that cannot be asked about is not read
    return std::filesystem::is_regular_file (path, unknown);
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
    if (! isRegularFile (file))
        return {};

    juce::FileInputStream stream (file);
    const auto length = static_cast<size_t> (std::max (stream.getTotalLength(), juce::int64 { 0 }));
    std::array<char, 3> head {};

    if (! stream.openedOk() || length == 0 || length > std::min (mostBytes, size_t { INT_MAX - 1 }))
        return {};

    const auto headLength =
        static_cast<size_t> (std::max (stream.read (head.data(), static_cast<int> (head.size())), 0));
    const std::string_view start (head.data(), headLength);

    // UTF-16's text takes at most one and a half times its bytes.
    if (start.starts_with (utf16LittleEndianMark) || start.starts_with (utf16BigEndianMark))
    {
        juce::MemoryBlock bytes;
        stream.setPosition (0);
        stream.readIntoMemoryBlock (bytes, static_cast<juce::pointer_sized_int> (length));
        return decode ({ static_cast<const char*> (bytes.getData()), bytes.getSize() }, mostBytes);
    }

    // The bytes are read twice, a piece at a time and then into their text, so that they are never held beside a text
    // that may take three times as many.
    const auto mark = static_cast<juce::int64> (start.starts_with (utf8Mark) ? utf8Mark.size() : 0);
    const auto found = survey (stream, mark, length - static_cast<size_t> (mark));

    if (! found.has_value() || found->lengthInUtf8 > mostBytes)
        return {};

    return readInUtf8 (stream, mark, *found);
}
} // namespace Korvanth::TextFile
