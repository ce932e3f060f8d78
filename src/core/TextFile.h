#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

namespace Korvanth::TextFile
{
/** The text of a file that a user may have edited and saved in another encoding: UTF-16 with a byte-order mark, with
    each pair of halves joined into its character and a half alone as the replacement character; else UTF-8 if it is
    well-formed, with or without its byte-order mark; else Windows-1252, in which every byte is a character. Five bytes
    have no character there, and read as the control of the same number, as Windows reads them. The text ends at its
    first zero, as every juce::String does.
*/
juce::String decode (std::string_view bytes);

/** Reads up to a number of bytes of a file, and decodes them so. The bytes are read once, and those that are the text
    already, as the plug-in writes it, are not copied: a file may hold many megabytes.
*/
juce::String read (const juce::File& file, juce::int64 mostBytes);
} // namespace Korvanth::TextFile
