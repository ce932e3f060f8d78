/*
 * Links a slider to the master volume parameter, and chooses the help text by what the mouse has
 * entered.
 */
#include "editor/MasterVolumeContainer.h"

#include "core/InletMETADefinitions.h"

namespace Korvanth
{
MasterVolumeContainer::MasterVolumeContainer (EditorContext& context)
    : HelpMessage (context),
      link (context, slider, InletMETADefinitions::masterVolumeId)
{
    slider.setComponentID (InletMETADefinitions::masterVolumeId);
    slider.setLookAndFeel (look);
    // The slider covers only part of this component, so its mouse events must be passed on for
    // mouseEnter() to tell the two apart.
    slider.addMouseListener (this, true);
    addAndMakeVisible (slider);
}

void MasterVolumeContainer::resized()
{
    slider.setBounds (getWidth() / 5, 0, getWidth() * 3 / 4, getHeight());
}

void MasterVolumeContainer::mouseEnter (const juce::MouseEvent& event)
{
    if (event.eventComponent == &slider)
        postHelpMessage ("Control the main volume. Use ctrl + l to toggle a limiter.");
    else
        showHelpMessage();
}
} // namespace Korvanth
