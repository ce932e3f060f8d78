#pragma once

#include "core/ParameterState.h"

/*  The state tree as it leaves the plug-in and comes back. Whatever comes back is distrusted: a reader gives either a
    tree in which every parameter appears once, with a value in its range, or nothing.
*/
namespace Korvanth::SavedState
{
/** The host's form: JUCE's binary XML. */
void writeBinary (const juce::ValueTree& tree, juce::MemoryBlock& destination);
std::optional<juce::ValueTree> readBinary (const void* data, int sizeInBytes, const juce::AudioProcessor& processor);

/** A preset's form: XML text. */
std::optional<juce::ValueTree> readXml (std::string_view text, const juce::AudioProcessor& processor);

/** The editor's last size. */
inline const juce::Identifier lastSizeType = "lastSize", widthKey = "width", heightKey = "height";

/** The name of the preset last saved or loaded. */
inline const juce::Identifier presetStateType = "preset_state", currentPresetKey = "CurrentPreset";

/** The characters of a preset's name that a state keeps: as many as the longest file name has. */
constexpr size_t longestPresetName = 255;
} // namespace Korvanth::SavedState
