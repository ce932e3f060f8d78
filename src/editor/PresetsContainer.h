#pragma once

#include "controls/HelpMessage.h"
#include "controls/ParameterWatcher.h"
#include "controls/PresetSaveDialog.h"
#include "controls/looks/ComboBoxLooks.h"
#include "controls/looks/DrawableButtonLooks.h"
#include "processor/PresetManager.h"

namespace Korvanth
{
/** The header's preset bar: a menu of all presets by folder, a save button, and buttons that step through the menu. */
class PresetsContainer final : public juce::Component, private HelpMessage
{
public:
    PresetsContainer (EditorContext& context, Service::PresetManager& presetManager);

    void resized() override;
    void mouseEnter (const juce::MouseEvent& event) override { showHelpFor (event.eventComponent); }
    void mouseDown (const juce::MouseEvent& event) override { showHelpFor (event.eventComponent); }
    void mouseUp (const juce::MouseEvent& event) override { showHelpFor (event.eventComponent); }
    void mouseExit (const juce::MouseEvent&) override { clearHelpLine(); }

private:
    void addControl (juce::Component& control, const char* id, juce::LookAndFeel* look, const char* helpText);
    void showHelpFor (juce::Component* control);

    /** Lists the folders afresh and shows the current preset. It never loads one. */
    void rebuildMenu() { rebuildMenu (presets.listFolders()); }
    void rebuildMenu (const std::vector<PresetFolders::Folder>& folders);

    void loadPicked (int index, const juce::String& name);
    void loadNeighbour (int direction);
    void save (const juce::File& file);

    ParameterState& state;
    Service::PresetManager& presets;
    bool presetChangeToggle = false;

    /** The place in the menu of the preset last loaded here, which tells two presets of one name apart. */
    int pickedIndex = -1;

    SharedLook<Combobox_preset_menu_lnf> menuLook;
    SharedLook<Textbutton_preset_left_lnf> previousLook;
    SharedLook<Textbutton_preset_right_lnf> nextLook;
    SharedLook<Textbutton_save_lnf> saveLook;

    juce::DrawableButton saveButton { "Save", juce::DrawableButton::ImageOnButtonBackground };
    juce::DrawableButton previousButton { "Left", juce::DrawableButton::ImageOnButtonBackground };
    juce::DrawableButton nextButton { "Right", juce::DrawableButton::ImageOnButtonBackground };
    juce::ComboBox presetMenu;

    PresetSaveDialog saveDialog;
    RestoreWatcher restoreWatcher;
};
} // namespace Korvanth
