#include "controls/PresetMenu.h"

namespace Korvanth
{
juce::StringArray fillPresetMenu (juce::ComboBox& box, const PresetFolders& folders)
{
    juce::StringArray listed;

    const auto addFolder = [&] (const juce::String& title, const juce::StringArray& names)
    {
        juce::PopupMenu folder;

        for (const auto& name : names)
        {
            listed.add (name);
            folder.addItem (listed.size(), name);
        }

        box.getRootMenu()->addSubMenu (title, std::move (folder));
    };

    box.clear (juce::dontSendNotification);

    for (const auto& folderName : folders.getFolderNames())
        addFolder (folderName, folders.getPresetsInFolder (folderName));

    addFolder ("Misc.", folders.getPresetNames());
    return listed;
}
} // namespace Korvanth
