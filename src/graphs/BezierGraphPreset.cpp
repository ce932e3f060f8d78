/*
 * Lets the user pick, step through and save an LFO's curve presets, while the manager does the
 * file work. The arrows go through step() and the menu through its callback, and both end in
 * load(), which loads the curve and then records the index. Saving skips load() and only records
 * the index. That index is kept twice by select(): in pickedIndex for finding the place in the
 * list, and in the parameter state.
 */
#include "graphs/BezierGraphPreset.h"

#include "controls/PresetMenu.h"
#include "controls/Proportions.h"
#include "core/ParameterIds.h"

namespace Korvanth
{
void BezierGraphPreset::Menu::showPopup()
{
    // The list is refilled before the popup is built from it. The callback must be set by then, as
    // calling an empty std::function throws.
    onOpen();
    ComboBox::showPopup();
}

BezierGraphPreset::BezierGraphPreset (EditorContext& context, int lfo, GraphPresetManager& presetManager)
    : FooterStrip (context, "Preset"),
      saveButton ("save", { Icons::floppy() }),
      state (context.state),
      manager (presetManager),
      selector (state[LfoIds (lfo).presetSelector])
{
    const auto tag = lfoTag (lfo);

    addControl (saveButton, tag + "GRPH.PRST.ID.SVE", "Save LFO graph as a LFO graph preset.");
    addControl (previous, tag + "GRPH.PRST.ID.PRV", "Scroll to previous LFO preset.");
    addControl (next, tag + "GRPH.PRST.ID.NXT", "Scroll to next LFO preset.");
    addControl (menu, tag + "GRPH.PRST.ID.LST", "Selection menu of LFO graph presets.");

    // The looks are declared before the controls that use them, so they are destroyed after them.
    previous.setLookAndFeel (previousLook);
    next.setLookAndFeel (nextLook);
    menu.setLookAndFeel (menuLook);

    previous.onClick = [this] { loadPreviousPreset(); };
    next.onClick = [this] { loadNextPreset(); };
    menu.onOpen = [this] { rebuildMenu(); };
}

bool BezierGraphPreset::savePreset (const juce::File& file)
{
    if (! manager.savePreset (file))
        return false;

    select (manager.indexOfCurrentPreset());
    return true;
}

void BezierGraphPreset::rebuildMenu()
{
    const auto listed = fillPresetMenu (menu, manager.listFolders(),
                                        [this] (int index, const juce::String& name) { load (name, index); });

    // JUCE reserves item id 0 for no selection, so list index 0 is id 1. No notification is sent,
    // because showing the current preset is not a new pick.
    if (pickedIndex != -1)
        menu.setSelectedId (findCurrentPreset (listed, manager.getCurrentPreset(), pickedIndex) + 1,
                            juce::dontSendNotification);
}

void BezierGraphPreset::step (int direction)
{
    const auto presets = manager.getAllPresets();

    // An empty list must leave here, since the wrap below would divide by zero.
    if (presets.isEmpty())
    {
        select (-1);
        return;
    }

    // Steps wrap at both ends: of five presets, 4 + 1 gives 5 % 5 = 0, and 0 - 1 gives 4. The
    // negative case needs its own branch because % keeps the sign in C++.
    const auto wanted = findCurrentPreset (presets, manager.getCurrentPreset(), pickedIndex) + direction;
    const auto index = wanted < 0 ? presets.size() - 1 : wanted % presets.size();

    // Current even if its file is damaged, so that the next step gets past it.
    manager.setCurrentPreset (presets[index]);
    load (presets[index], index);
}

void BezierGraphPreset::load (const juce::String& name, int index)
{
    // Lives to the end of the function, so it spans both the curve's change and the index's.
    const UserEdit edit (state);
    manager.loadPreset (name);
    select (index);
}

void BezierGraphPreset::select (int index)
{
    pickedIndex = index;
    selector.setInt (index);
}

void BezierGraphPreset::resized()
{
    const auto ofWidth = [this] (float share) { return partOf (getWidth(), share); };
    const auto row = getControlRow();
    const auto top = getCaptionArea().getY();
    const auto margin = ofWidth (0.05f);

    // The arrows are stacked at the left, next above previous. In a strip 100 high they move down
    // from the caption's top by about 38 and 67.
    const auto arrow = insetCrosswise ({ partOf (margin, 1.1f), top, ofWidth (0.34f) / 2, row.getHeight() / 2 }, 0.2f);
    next.setBounds (arrow.translated (0, proportionOfHeight (0.385f)));
    previous.setBounds (arrow.translated (0, partOf (getHeight(), 0.3f) + partOf (row.getHeight(), 0.575f)));

    const auto third = row.withWidth (ofWidth (0.33f));
    menu.setBounds (insetCrosswise (third.withX (margin + ofWidth (0.19f)), 0.115f));
    saveButton.setBounds (insetCrosswise (third.withX (margin + partOf (third.getWidth(), 1.8f)), 0.015f));
}
} // namespace Korvanth
