#pragma once

#include <juce_core/juce_core.h>

#include <limits>
#include <string_view>

namespace Korvanth::TextFile
{
/** The text of a file that a user may have edited and saved in another encoding: UTF-16 with a byte-order mark, with
    each pair of halves joined into its character and a half alone as the replacement character; else UTF-8 if it is
    well-formed, with or without its byte-order mark; else Windows-1252, in which every byte is a character. Five bytes
    have no character there, and read as the control of the same number, as Windows reads them. The text ends at its
    first zero, as every juce::String does. Empty if it would take more than so many bytes in UTF-8: in Windows-1252
    one byte may take three, and in UTF-16 two may.
*/
juce::String decode (std::string_view bytes, size_t mostBytes = std::numeric_limits<size_t>::max());

/** Reads a regular file, or a link to one, of no more than so many bytes, and decodes it so into a text of no more
    bytes; empty for any other file, and a pipe or a device is never opened. A file may hold many megabytes: bytes that
    are the text already, as the plug-in writes it, are read straight into it, and those of Windows-1252, whose text
    may take three times as many, are never held beside it.
*/
juce::String read (const juce::File& file, size_t mostBytes);
} // namespace Korvanth::TextFile
