/*
 * Offers the presets in a menu, with buttons to save and to step up or down the list, all through
 * the preset manager. A pick goes to loadPicked(), a step to loadNeighbour(), and a file from the
 * save dialog to save(). The menu is refilled after a step, a successful save, a failed pick or a
 * call from the restore watcher. pickedIndex keeps the place of the last preset loaded here, and
 * goes with the current preset into each search for its place in the list.
 */
#include "editor/PresetsContainer.h"

#include "controls/PresetMenu.h"
#include "controls/Proportions.h"
#include "controls/SillyColors.h"
#include "core/InletDefinitions.h"

namespace Korvanth
{
namespace
{
Icons::StateColours fading (juce::Colour colour)
{
    return { .normal = colour, .over = colour.withAlpha (0.85f), .down = colour.withAlpha (0.65f) };
}
} // namespace

PresetsContainer::PresetsContainer (EditorContext& context, Service::PresetManager& presetManager)
    : HelpMessage (context),
      state (context.state),
      presets (presetManager),
      restoreWatcher (context, [this] { rebuildMenu(); })
{
    constexpr auto chevronOutline = 2.0f;

    Icons::setButtonIcon (saveButton, Icons::floppy(), fading (juce::Colours::whitesmoke));
    Icons::setButtonIcon (previousButton, Icons::chevronUp(), fading (SillyColors::icon), chevronOutline);
    Icons::setButtonIcon (nextButton, Icons::chevronDown(), fading (SillyColors::icon), chevronOutline);

    addControl (saveButton, "PRST.ID.SVE", saveLook, "Save the preset.");
    addControl (previousButton, "PRST.ID.PRV", previousLook, "Scroll to the previous preset.");
    addControl (nextButton, "PRST.ID.NXT", nextLook, "Selects the next preset.");
    addControl (presetMenu, "PRST.ID.LST", menuLook, "View menu of presets.");

    saveButton.onClick = [this]
    {
        saveDialog.open (presets.getSaveFolder(), Service::PresetManager::extension,
                         [this] (const juce::File& file) { save (file); });
    };
    previousButton.onClick = [this] { loadNeighbour (-1); };
    nextButton.onClick = [this] { loadNeighbour (1); };

    rebuildMenu();
}

// The help text is kept on the control itself, where showHelpFor() finds it again.
void PresetsContainer::addControl (juce::Component& control, const char* id, juce::LookAndFeel* look,
                                   const char* helpText)
{
    control.setComponentID (id);
    control.setLookAndFeel (look);
    control.setHelpText (helpText);
    control.addMouseListener (this, true);

    // A load cannot be undone, so an arrow or return key that was meant for the host must not start one.
    control.setWantsKeyboardFocus (false);
    addAndMakeVisible (control);
}

void PresetsContainer::resized()
{
    saveButton.setBounds (partOf (*this, 0.12, 0.06, 0.07, 1.0));
    presetMenu.setBounds (partOf (*this, 0.2, 0.0, 0.6, 1.0));
    previousButton.setBounds (partOf (*this, 0.8, 0.0, 0.075, 0.525));
    // Placed from the other button's rounded bounds, so that no gap or overlap can come between
    // them.
    nextButton.setBounds (previousButton.getBounds().withY (previousButton.getBottom()));
}

void PresetsContainer::showHelpFor (juce::Component* control)
{
    if (const auto text = control->getHelpText(); text.isNotEmpty())
        postHelpMessage (text);
    else
        showHelpMessage();
}

void PresetsContainer::rebuildMenu (const std::vector<PresetFolders::Folder>& folders)
{
    const auto listed = fillPresetMenu (presetMenu, folders,
                                        [this] (int index, const juce::String& name) { loadPicked (index, name); });
    // Index 4 selects id 5, and -1 for no match gives 0, which clears the selection. No
    // notification is sent, since showing the current preset is not a pick.
    presetMenu.setSelectedId (findCurrentPreset (listed, presets.getCurrentPreset(), pickedIndex) + 1,
                              juce::dontSendNotification);
}

void PresetsContainer::loadPicked (int index, const juce::String& name)
{
    // On a failure the menu already shows the name that was picked, so it is rebuilt to show the
    // current preset again.
    if (presets.loadPreset (name))
        pickedIndex = index;
    else
        rebuildMenu();

    // After the load, which replaces the tree.
    presetChangeToggle = ! presetChangeToggle;
    // The value flips each time because a ValueTree tells its listeners only of a property that
    // differs. The null undo manager keeps the change out of any undo history.
    state.withTree ([this] (juce::ValueTree& tree)
                    { tree.setProperty (InletDefinitions::presetChangeKey, presetChangeToggle, nullptr); });
}

void PresetsContainer::loadNeighbour (int direction)
{
    // The folders are read once for the whole step, which may try a thousand damaged files.
    const auto folders = presets.listFolders();
    const auto files = presets.findPresetFiles();
    const auto names = PresetFolders::allPresetsIn (folders);
    auto index = findCurrentPreset (names, presets.getCurrentPreset(), pickedIndex);

    // Without a current preset, a step forwards goes from -1 to 0, the first. Backwards, -1 would
    // lead to the last but one, so it starts at 0: of 5 presets, 0 - 1 wraps to 4, the last.
    if (index < 0 && direction < 0)
        index = 0;

    // A damaged file is stepped over, or it would bar the way for good.
    for (int tried = 0; tried < names.size(); ++tried)
    {
        index = juce::negativeAwareModulo (index + direction, names.size());

        if (presets.loadPreset (names[index], files))
        {
            pickedIndex = index;
            break;
        }
    }

    // Runs even if nothing would load, and reuses the folders already read.
    rebuildMenu (folders);
}

void PresetsContainer::save (const juce::File& file)
{
    if (presets.savePreset (file))
        rebuildMenu();
    else
        postLastingWarning (PresetSaveDialog::failureWarning);
}
} // namespace Korvanth
