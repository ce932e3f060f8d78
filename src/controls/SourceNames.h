#pragma once

#include "core/InletDefinitions.h"
#include "core/ParameterIds.h"

namespace Korvanth
{
/** What the user sees of a source: "G1" to "G12" and "M1" to "M5". Empty for any other index. */
inline juce::String sourceLabel (int sourceIndex)
{
    if (isLfoSource (sourceIndex))
        return "G" + juce::String (sourceIndex + 1);

    if (isMacroSource (sourceIndex))
        return "M" + juce::String (sourceIndex - InletDefinitions::lfoCount + 1);

    return {};
}

/** The tag of an LFO or a macro, which also describes a drag from its handle. */
inline juce::String sourceTag (int sourceIndex)
{
    return isLfoSource (sourceIndex) ? lfoTag (sourceIndex) : macroTag (sourceIndex - InletDefinitions::lfoCount);
}

/** The index of the source that has this tag, or noSource. */
inline int sourceIndexOf (const juce::String& tag)
{
    const auto index = tag.getTrailingIntValue();
    const auto isSource = (isLfoSource (index) || isMacroSource (index)) && tag == sourceTag (index);
    return isSource ? index : InletDefinitions::noSource;
}
} // namespace Korvanth
