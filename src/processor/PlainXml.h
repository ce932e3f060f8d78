#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <span>

namespace Korvanth
{
/** An attribute that holds what the user typed, and the most characters of it that are kept. */
struct FreeText
{
    juce::Identifier name;
    size_t longest;
};

using FreeTexts = std::span<const FreeText>;

/** Reads XML that is as plain as a tree's: elements with attributes, a few levels deep, and perhaps comments, in
    well-formed UTF-8. Anything else gives null, and so does a text of far more elements, attributes, references or
    names than a tree holds. The values of the attributes of free text, which hold what the user typed, may hold any
    number of references, and keep only their first characters, with a space for each paragraph separator.

    It builds the elements itself. JUCE's parser recurses without limit, expands entities, lets much that is ill-formed
    pass, reads broken UTF-8 in a way of its own, and reads a value in a time that grows with its length times the
    number of its references. What JUCE's writer writes is never refused: references to UTF-16 halves, which it writes
    for a text typed on Windows, are read as the character of a pair, or U+FFFD for a half alone.
*/
std::unique_ptr<juce::XmlElement> parsePlainXml (std::string_view text, FreeTexts freeTexts);

/** Whether parsePlainXml would take the text that JUCE's writer makes of a tree, as far as its size goes, and that
    text, as a state or as a preset, would be no longer than so many bytes.
*/
bool fitsPlainXml (const juce::ValueTree& tree, size_t mostBytes);
} // namespace Korvanth
