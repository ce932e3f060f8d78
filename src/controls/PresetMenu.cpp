/*
 * Fills a box's menu from folders of presets, and finds the entry that is the current one. Item
 * IDs run on through all the folders, each one more than the preset's index in the returned list.
 */
#include "controls/PresetMenu.h"

namespace Korvanth
{
juce::StringArray fillPresetMenu (juce::ComboBox& box, const std::vector<PresetFolders::Folder>& folders,
                                  PresetPick onPick)
{
    juce::StringArray listed;

    const auto addFolder = [&] (const juce::String& title, const juce::StringArray& names)
    {
        juce::PopupMenu folder;

        for (const auto& name : names)
        {
            listed.add (name);

            // A box tells only of a change, and picking the selected preset takes back one's edits.
            juce::PopupMenu::Item item (name);
            // After a folder of three, the next folder's first preset has ID 4 and index 3.
            item.itemID = listed.size();
            item.action = [safeBox = juce::Component::SafePointer (&box), onPick, index = listed.size() - 1, name]
            {
                // The box may be gone by the time the action runs.
                if (safeBox != nullptr)
                    onPick (index, name);
            };
            folder.addItem (std::move (item));
        }

        box.getRootMenu()->addSubMenu (title, std::move (folder));
    };

    box.clear (juce::dontSendNotification);

    for (const auto& folder : folders)
        addFolder (folder.name.isEmpty() ? "Misc." : folder.name, folder.presets);

    return listed;
}

int findCurrentPreset (const juce::StringArray& presets, const juce::String& current, int pickedIndex)
{
    // With A, B, A and the current A, a pick of 2 stays 2, but a pick of 1 gives 0. An index out
    // of range reads as an empty name, and a name not listed gives -1.
    return presets[pickedIndex] == current ? pickedIndex : presets.indexOf (current);
}
} // namespace Korvanth
