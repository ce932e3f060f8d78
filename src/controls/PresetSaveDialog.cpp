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

    // Where the system has no dialog, JUCE shows its own, whose window it maps while still 1 x 1 and only then sizes.
    // A window manager that is slow to follow reports the old size, which JUCE takes and sends back: the dialog stays
    // in the screen's corner at 1 x 1 or 300 x 300. A window made anew at the dialog's size and place is mapped
    // as it is meant to be.
    if (auto* box = dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent()))
    {
        box->removeFromDesktop();
        box->addToDesktop();
        box->toFront (true);
    }
}
} // namespace Korvanth
