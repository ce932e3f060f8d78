#pragma once

#include "controls/looks/ComboBoxLooks.h"
#include "controls/looks/TextButtonLooks.h"
#include "graphs/FooterStrip.h"
#include "graphs/IconButton.h"
#include "modulation/GraphPresetManager.h"

namespace Korvanth
{
/** An LFO's preset bar. It reads the preset folders when it is used, never when it is built. */
class BezierGraphPreset final : public FooterStrip
{
public:
    BezierGraphPreset (EditorContext& context, int lfo, GraphPresetManager& presetManager);

    /** Saves the curve and selects its preset. If that fails, nothing changes. */
    [[nodiscard]] bool savePreset (const juce::File& file);

    void rebuildMenu();
    void loadPreviousPreset() { step (-1); }
    void loadNextPreset() { step (1); }

    void resized() override;

    /** Its click is left to the owner of the save dialog. */
    IconButton saveButton;

private:
    struct Menu final : juce::ComboBox
    {
        void showPopup() override;

        std::function<void()> onOpen;
    };

    void step (int direction);
    void load (const juce::String& name, int index);
    void select (int index);

    ParameterState& state;
    GraphPresetManager& manager;
    const ParameterRef selector;

    /** The place in the list of the preset last picked here, which tells two presets of one name apart. */
    int pickedIndex = -1;

    SharedLook<Textbutton_left_lnf> previousLook;
    SharedLook<Textbutton_right_lnf> nextLook;
    SharedLook<Combobox_graph_preset_menu_lnf> menuLook;
    juce::TextButton previous { "<" }, next { ">" };
    Menu menu;
};
} // namespace Korvanth
