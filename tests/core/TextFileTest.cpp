/*
 * Checks that the bytes of a text file become the right string, whichever encoding they are in.
 * Decoding is tested first, against tables of bytes with the text expected of them and against its
 * size limit. The file reader is then held to the decoder: whatever decode gives for some bytes,
 * read must give for a file of those bytes, even where a piece ends inside a character.
 */
#include "core/TextFile.h"
#include "support/Repeated.h"

#include <gtest/gtest.h>

using namespace std::string_view_literals;
using Korvanth::Testing::repeated;

namespace
{
juce::String toString (std::u32string_view text)
{
    // The length goes along because a view need not end in a zero.
    return juce::String (juce::CharPointer_UTF32 (reinterpret_cast<const juce::juce_wchar*> (text.data())),
                         text.size());
}
} // namespace

TEST (TextFile, ReadsEachEncodingThatATextEditorSaves)
{
    // The sv suffix keeps the zero bytes inside these literals. As plain C strings they would end
    // at the first zero, which would cut the UTF-16 cases short.
    const std::tuple<const char*, std::string_view, std::u32string_view> cases[] {
        { "UTF-8", "R\xc3\xa9gl\xc3\xa9 \xf0\x9f\x8e\xb8"sv, U"R\u00e9gl\u00e9 \U0001f3b8" },
        { "UTF-8 after its mark", "\xef\xbb\xbfR\xc3\xa9gl\xc3\xa9"sv, U"R\u00e9gl\u00e9" },
        { "Windows-1252 that looks like UTF-8 to a loose test", "Ma\xdf r\xe9gl\xe9 ok"sv,
          U"Ma\u00df r\u00e9gl\u00e9 ok" },
        { "Windows-1252 after a UTF-8 mark", "\xef\xbb\xbfR\xe9gl\xe9"sv, U"R\u00e9gl\u00e9" },
        { "Windows-1252's own characters, and the five bytes that it leaves undefined",
          "\x80\x81\x8d\x8f\x90\x9d\x9f\xa0\xff"sv, U"\u20ac\u0081\u008d\u008f\u0090\u009d\u0178\u00a0\u00ff" },
        { "UTF-16, little-endian", "\xff\xfe<\x00\x3c\xd8\xb8\xdf\xe9\x00"sv, U"<\U0001f3b8\u00e9" },
        { "UTF-16, big-endian", "\xfe\xff\x00<\xd8\x3c\xdf\xb8\x00\xe9"sv, U"<\U0001f3b8\u00e9" },
        { "UTF-16 halves alone: a low one, a high one before a letter, and a high one at the end",
          "\xff\xfe\xb8\xdf\x3c\xd8z\x00\x3c\xd8"sv, U"\ufffd\ufffdz\ufffd" },
        { "UTF-16 and an odd byte at the end", "\xff\xfez\x00y"sv, U"z" },
        { "UTF-8 up to a zero byte, past which it is broken", "z\x00\xe9"sv, U"z" },
        { "Windows-1252 up to a zero byte", "\xe9\x00z"sv, U"\u00e9" },
        { "UTF-16 up to a zero", "\xff\xfez\x00\x00\x00y\x00"sv, U"z" },
        { "nothing", ""sv, U"" },
    };

    for (const auto& [description, bytes, expected] : cases)
        EXPECT_EQ (Korvanth::TextFile::decode (bytes), toString (expected)) << description;
}

TEST (TextFile, GivesNothingThatWouldTakeMoreThanItsLimitInUtf8)
{
    using Korvanth::TextFile::decode;

    // Each takes five bytes in UTF-8.
    for (const auto& [bytes, text] : { std::pair { "\xe9\x80"sv, U"\u00e9\u20ac"sv },
                                       { "\xff\xfe\x3c\xd8\xb8\xdfz\x00"sv, U"\U0001f3b8z"sv },
                                       { "\xef\xbb\xbfZebra"sv, U"Zebra"sv } })
    {
        EXPECT_EQ (decode (bytes, 5), toString (text));
        // A text over the limit gives an empty string, not a shortened one. The limit counts the
        // UTF-8 result and not the input: the first case is only two bytes long, yet needs 2 + 3 =
        // 5.
        EXPECT_EQ (decode (bytes, 4), juce::String());
    }
}

TEST (TextFile, ReadsAFileAsItsBytesDecodeWhereverItsPiecesBreakACharacter)
{
    // Files are read in pieces of 64 KiB; an odd start moves each character across their borders.
    const std::pair<const char*, std::string> files[] {
        { "UTF-8 of two bytes a character", repeated ("\xc3\xa9", 100'000) },
        { "UTF-8 of four bytes a character, from an odd start", "a" + repeated ("\xf0\x9f\x8e\xb8", 50'000) },
        { "UTF-8 broken only at its end", repeated ("\xc3\xa9", 100'000) + "\xc3" },
        { "UTF-8 broken across a piece's border", repeated ("a", 65'535) + "\xe2\x80z" },
        { "Windows-1252", repeated ("\xe9\x80 ", 100'000) },
        { "UTF-8 after its mark, up to a zero", "\xef\xbb\xbf" + repeated ("\xc3\xa9", 100'000) + '\0' + "\xe9" },
        { "UTF-16", "\xff\xfe" + repeated ("\x3c\xd8\xb8\xdf", 50'000) },
    };

    const auto file = juce::File::createTempFile ("grph");

    // In the case with an odd start, one character begins at byte 65,533, so three of its bytes
    // end the first piece and the fourth opens the second.
    for (const auto& [description, bytes] : files)
    {
        ASSERT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
        const auto text = Korvanth::TextFile::decode (bytes);
        // Keeps the comparisons below from passing on two empty strings.
        ASSERT_GT (text.length(), 40'000) << description;

        // The limit of 1,048,576 bytes is out of reach here: the longest text, the Windows-1252
        // one, takes 6 bytes in UTF-8 for each of its 100,000 repeats.
        EXPECT_TRUE (Korvanth::TextFile::read (file, 1 << 20) == text) << description;
        EXPECT_TRUE (Korvanth::TextFile::read (file, text.getNumBytesAsUTF8() - 1).isEmpty()) << description;
    }

    file.deleteFile();
}
