#pragma once

#include <juce_core/juce_core.h>

#include <string>

namespace Korvanth::Testing
{
/** A text written as code points, which a test can spell out whatever characters it holds. */
inline juce::String fromUtf32 (const std::u32string& text)
{
    return juce::CharPointer_UTF32 (reinterpret_cast<const juce::juce_wchar*> (text.c_str()));
}
} // namespace Korvanth::Testing
