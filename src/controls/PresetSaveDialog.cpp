#include "controls/PresetSaveDialog.h"

namespace Korvanth
{
void PresetSaveDialog::open (const juce::File& folder, const juce::String& extension, Callback onChosen)
{
    if (std::exchange (isOpen, true))
        return;

    const auto suffix = "." + extension.trimCharactersAtStart (".");
    const auto finish = [this, suffix, callback = std::move (onChosen)] (const juce::File& file)
    {
        isOpen = false;

        // Appended, not replaced: in "Take 1.5" the ".5" is part of the name.
        if (file != juce::File())
            callback (file.hasFileExtension (suffix) ? file : juce::File (file.getFullPathName() + suffix));
    };

    // A dialog takes a folder that is not there for the name of a file.
    folder.createDirectory();

    if (scriptedAnswer)
    {
        finish (scriptedAnswer (folder));
        return;
    }

    chooser = std::make_unique<juce::FileChooser> ("Please enter the name of the preset to save", folder, "*" + suffix);
    chooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles,
                          [finish] (const juce::FileChooser& closed) { finish (closed.getResult()); });
}
} // namespace Korvanth
