#pragma once

#include <juce_core/juce_core.h>

namespace Korvanth
{
/** Parses XML that is as plain as a tree's: elements with attributes, a few levels deep, and perhaps comments.

    Anything else gives null before JUCE's parser sees it, since that recurses without limit, expands entities, and
    lets much that is ill-formed pass; so does a text of far more names than a tree holds. What JUCE's writer writes
    is never refused: references to UTF-16 halves, which it writes for a text typed on Windows, are read as the
    character of a pair, or U+FFFD for a half alone.
*/
std::unique_ptr<juce::XmlElement> parsePlainXml (const juce::String& text);
} // namespace Korvanth
