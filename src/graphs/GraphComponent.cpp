/*
 * Shows one LFO frame at a time below the tile rack. The rack and this panel each have a selection
 * object, and a change reaches showGraph() through the callback. Saves start at a frame's button,
 * pass through the shared dialog and return to that frame's preset bar.
 */
#include "graphs/GraphComponent.h"

#include "controls/Proportions.h"

namespace Korvanth
{
GraphComponent::GraphComponent (EditorContext& context, GraphPresetManagers& presetManagers)
    : rack (context),
      selection (context, [this] { showGraph(); }),
      help (context)
{
    addAndMakeVisible (rack);

    for (auto& manager : presetManagers)
    {
        // The size is read before the frame is added, so the first manager goes with LFO 0, the
        // second with LFO 1 and so on.
        auto* frame = frames.add (std::make_unique<BezierGraphEncapsulatorComponent> (context, frames.size(), manager));
        auto& bar = frame->getPresetBar();

        // The captured bar belongs to a frame in this panel, but the manager belongs to the caller
        // and must outlive the panel. The folder is looked up at each click.
        bar.saveButton.onClick = [this, &bar, &manager] { askToSave (bar, manager.getSaveFolder()); };
        addChildComponent (frame);
    }

    showGraph();
}

// Relies on a frame for every index that can be selected. Hiding a frame also hides its curve,
// through the frame's visibilityChanged().
void GraphComponent::showGraph()
{
    auto* shown = frames[selection.get()];

    for (auto* frame : frames)
        frame->setVisible (frame == shown);

    // Automation must not take the keyboard away from the host.
    shown->toFront (getPeer() != nullptr && getPeer()->isFocused());
}

void GraphComponent::askToSave (BezierGraphPreset& bar, const juce::File& folder)
{
    // The callback keeps a reference to the bar. The dialog is declared after the frames, so it is
    // destroyed before the bar is.
    saveDialog.open (folder, GraphPresetManager::extension,
                     [this, &bar] (const juce::File& file)
                     {
                         if (! bar.savePreset (file))
                             help.postLastingWarning (PresetSaveDialog::failureWarning);
                     });
}

void GraphComponent::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::black);
    g.drawRect (getLocalBounds());
}

void GraphComponent::resized()
{
    constexpr auto rackShare = 0.1f, frameShare = 0.9f;

    rack.setBounds (0, 0, getWidth(), partOf (getHeight(), rackShare));

    // Hidden frames are sized too, so showGraph() needs no layout.
    for (auto* frame : frames)
        frame->setBounds (0, rack.getBottom(), getWidth(), partOf (getHeight(), frameShare));
}
} // namespace Korvanth
