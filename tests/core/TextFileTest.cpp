#include "core/TextFile.h"

#include <gtest/gtest.h>

using namespace std::string_view_literals;

namespace
{
juce::String toString (std::u32string_view text)
{
    return juce::String (juce::CharPointer_UTF32 (reinterpret_cast<const juce::juce_wchar*> (text.data())),
                         text.size());
}
} // namespace

TEST (TextFile, ReadsEachEncodingThatATextEditorSaves)
{
    const std::tuple<const char*, std::string_view, std::u32string_view> cases[] {
        { "UTF-8",
          "D\xc3\xa9"
          "bit \xf0\x9f\x8e\xb8"sv,
          U"D\u00e9bit \U0001f3b8" },
        { "UTF-8 after its mark",
          "\xef\xbb\xbf"
          "D\xc3\xa9"
          "bit"sv,
          U"D\u00e9bit" },
        { "Windows-1252 that looks like UTF-8 to a loose test",
          "Stra\xdf"
          "e D\xe9"
          "bit"sv,
          U"Stra\u00dfe D\u00e9bit" },
        { "Windows-1252 after a UTF-8 mark",
          "\xef\xbb\xbf"
          "D\xe9"
          "bit"sv,
          U"D\u00e9bit" },
        { "Windows-1252's own characters, and the five bytes that it leaves undefined",
          "\x80\x81\x8d\x8f\x90\x9d\x9f\xa0\xff"sv, U"\u20ac\u0081\u008d\u008f\u0090\u009d\u0178\u00a0\u00ff" },
        { "UTF-16, little-endian",
          "\xff\xfe"
          "<\x00\x3c\xd8\xb8\xdf\xe9\x00"sv,
          U"<\U0001f3b8\u00e9" },
        { "UTF-16, big-endian", "\xfe\xff\x00<\xd8\x3c\xdf\xb8\x00\xe9"sv, U"<\U0001f3b8\u00e9" },
        { "UTF-16 halves alone: a low one, a high one before a letter, and a high one at the end",
          "\xff\xfe\xb8\xdf\x3c\xd8"
          "a\x00\x3c\xd8"sv,
          U"\ufffd\ufffda\ufffd" },
        { "UTF-16 and an odd byte at the end",
          "\xff\xfe"
          "a\x00"
          "b"sv,
          U"a" },
        { "UTF-8 up to a zero byte, past which it is broken", "a\x00\xe9"sv, U"a" },
        { "Windows-1252 up to a zero byte",
          "\xe9\x00"
          "b"sv,
          U"\u00e9" },
        { "UTF-16 up to a zero",
          "\xff\xfe"
          "a\x00\x00\x00"
          "b\x00"sv,
          U"a" },
        { "nothing", ""sv, U"" },
    };

    for (const auto& [description, bytes, expected] : cases)
        EXPECT_EQ (Korvanth::TextFile::decode (bytes), toString (expected)) << description;
}
