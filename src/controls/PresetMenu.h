#pragma once

#include "core/PresetFolders.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Korvanth
{
/** Reads the folders afresh into a box's menu, a sub-menu for each, and selects nothing. Returns the presets in the
    order of their item IDs, which count from 1.
*/
juce::StringArray fillPresetMenu (juce::ComboBox& box, const PresetFolders& folders);
} // namespace Korvanth
