#include "controls/PresetSaveDialog.h"

#include "controls/OneLineInput.h"
#include "core/OneLine.h"

namespace Korvanth
{
namespace
{
template <typename Type>
std::vector<Type*> findBelow (juce::Component& parent)
{
    std::vector<Type*> found;

    for (auto* child : parent.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        std::ranges::copy (findBelow<Type> (*child), std::back_inserter (found));
    }

    return found;
}
} // namespace

/** What JUCE's own dialog lists: what it would list itself, but no file or folder whose name holds a paragraph
    separator. Its rows draw each name as it is, a file that is clicked puts its name into the name box, which draws it
    at once, and a folder that is opened shows its path in the path box.
*/
class PresetSaveDialog::DrawableNames final : public juce::FileFilter
{
public:
    explicit DrawableNames (const juce::FileBrowserComponent& browserToAsk) : FileFilter ({}), browser (browserToAsk) {}

    // On the browser's thread, as the browser's own filter is.
    bool isFileSuitable (const juce::File& file) const override
    {
        return isOnOneLine (file) && browser.isFileSuitable (file);
    }

    bool isDirectorySuitable (const juce::File& folder) const override
    {
        return isOnOneLine (folder) && browser.isDirectorySuitable (folder);
    }

private:
    static bool isOnOneLine (const juce::File& file) { return oneLine (file.getFileName()) == file.getFileName(); }

    const juce::FileBrowserComponent& browser;
};

/** The look of JUCE's own dialog, but that the path box's editor keeps to one line. The box makes its label anew
    whenever the dialog moves in the hierarchy of windows, and asks the look for it.
*/
class PresetSaveDialog::OneLineLook final : public juce::LookAndFeel_V4
{
public:
    juce::Label* createComboBoxTextBox (juce::ComboBox& box) override
    {
        auto* label = LookAndFeel_V4::createComboBoxTextBox (box);
        OneLineInput::keepEditorOf (*label);
        return label;
    }
};

PresetSaveDialog::PresetSaveDialog() = default;
PresetSaveDialog::~PresetSaveDialog() = default;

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
        keepToOneLine (*box);
        box->removeFromDesktop();
        box->addToDesktop();
        box->toFront (true);
    }
}

// JUCE's own dialog draws what it lists and what is typed through the shaper, which cannot take a second paragraph.
void PresetSaveDialog::keepToOneLine (juce::FileChooserDialogBox& box)
{
    for (auto* browser : findBelow<juce::FileBrowserComponent> (box))
    {
        listed = std::make_unique<DrawableNames> (*browser);
        browser->getDisplayComponent()->directoryContentsList.setFileFilter (listed.get());
        browser->refresh();
    }

    for (auto* nameBox : findBelow<juce::TextEditor> (box))
        nameBox->setInputFilter (new OneLineInput(), true);

    look = std::make_unique<OneLineLook>();
    box.setLookAndFeel (look.get());
}
} // namespace Korvanth
