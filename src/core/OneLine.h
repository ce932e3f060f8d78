#pragma once

#include <juce_core/juce_core.h>

namespace Korvanth
{
/** The characters that end a paragraph: those of the bidirectional class B. */
constexpr bool isParagraphSeparator (juce::juce_wchar code) noexcept
{
    return code == 0x0a || code == 0x0d || (code >= 0x1c && code <= 0x1e) || code == 0x85 || code == 0x2029;
}

/** A text from outside, as the editor draws it on one line: with a space in place of each paragraph separator.

    JUCE's shaper takes the bidirectional levels of a text's first paragraph and reads them over the whole text, past
    their end if a separator ends that paragraph early. A space keeps the text's length, and reads as a gap where the
    separator stood.
*/
inline juce::String oneLine (const juce::String& text)
{
    juce::String result;
    result.preallocateBytes (text.getNumBytesAsUTF8()); // a space takes no more bytes than a separator

    for (auto next = text.getCharPointer(); ! next.isEmpty();)
    {
        const auto code = next.getAndAdvance();
        result += isParagraphSeparator (code) ? static_cast<juce::juce_wchar> (' ') : code;
    }

    return result;
}
} // namespace Korvanth
