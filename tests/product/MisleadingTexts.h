#pragma once

#include "host/LoadedPlugin.h"

namespace Korvanth::Testing
{
/** The text of a state or a preset, made to read otherwise to a lax reader than to a strict one, or to hold far more
    than a tree, and what taking it up must leave.
*/
struct MisleadingText
{
    enum class Expected
    {
        kept,    // the patch that was there before
        checked, // the patch as a strict reader reads it: the master volume at -6 dB and all else at its default
        keptOrChecked,
    };

    juce::String description;
    std::string text;
    Expected expected;
};

/** The patch that a strict reader takes from the texts below, and that a lax one reads otherwise. */
inline constexpr std::string_view checkedVolume = R"(<PARAM id="A.HDR.VLM" value="-6"/>)";

std::vector<MisleadingText> misleadingByHand();

/** Texts in which a character cut short, in an over-long form or a stray byte stands before a quote, an apostrophe,
    a comment's end or a tag's end. A lax reader takes some of those for the sign itself, and then reads a master
    volume of 5 dB that a strict one reads as a value or a comment. A text of whole characters may be taken, as a
    strict reader reads it. The seed is in each description.
*/
std::vector<MisleadingText> misleadingAtRandom (int count, juce::int64 seed);

using Host::asState;
} // namespace Korvanth::Testing
