#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Korvanth
{
/** Asks where to save a preset, without blocking and without an overwrite warning. Destroying it closes the dialog. */
class PresetSaveDialog
{
public:
    PresetSaveDialog();
    ~PresetSaveDialog();

    using Callback = std::function<void (const juce::File&)>;

    /** For the help line, when the chosen file cannot be written. */
    static constexpr auto failureWarning = "Warning: could not save the preset.";

    /** Calls back with the chosen file, its extension ("rvl" or ".rvl") added if the user left it out. There is no call
        if the user cancels or this object is gone, so its owner may capture `this`. Does nothing while already open.
    */
    void open (const juce::File& folder, const juce::String& extension, Callback onChosen);

    /** While set, this answers at once in the user's place, and no dialog opens. An empty file cancels. */
    static inline std::function<juce::File (const juce::File& folder)> scriptedAnswer;

private:
    class DrawableNames;
    class OneLineLook;

    void keepToOneLine (juce::FileChooserDialogBox& box);

    // Both outlive the dialog, which uses them.
    std::unique_ptr<DrawableNames> listed;
    std::unique_ptr<OneLineLook> look;
    std::unique_ptr<juce::FileChooser> chooser;
    bool isOpen = false;
};
} // namespace Korvanth
