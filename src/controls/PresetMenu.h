#pragma once

#include "core/PresetFolders.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Korvanth
{
/** Told of every pick from a preset menu, also of the entry that is selected: the place of the preset in the order of
    the item IDs, and its name.
*/
using PresetPick = std::function<void (int index, const juce::String& name)>;

/** Puts listed folders into a box's menu, a sub-menu for each, and selects nothing. Returns the presets in the order of
    their item IDs, which count from 1.
*/
juce::StringArray fillPresetMenu (juce::ComboBox& box, const std::vector<PresetFolders::Folder>& folders,
                                  PresetPick onPick);

/** The place of the current preset in a list. A name can be in two folders, so the place last picked wins while it
    still holds that name.
*/
int findCurrentPreset (const juce::StringArray& presets, const juce::String& current, int pickedIndex);
} // namespace Korvanth
