/*
 * Frames one drag handle and tracks whether its LFO is the selected one. The owner passes the
 * selected LFO to updateSelection(), which restyles the handle and makes paint() add or drop the
 * glow.
 */
#include "graphs/BezierGraphMacroComponent.h"

#include "controls/Proportions.h"

namespace Korvanth
{
BezierGraphMacroComponent::BezierGraphMacroComponent (EditorContext& context, int lfoIndex)
    : HelpMessage (context),
      lfo (lfoIndex),
      handle (context, lfoIndex)
{
    addAndMakeVisible (handle);
    // The handle covers part of the tile, so its mouse events, and those of its children, must
    // reach the help handlers here too.
    handle.addMouseListener (this, true);
}

void BezierGraphMacroComponent::updateSelection (int selectedLfo)
{
    selected = selectedLfo == lfo;
    handle.setFlatDark (selected);
    repaint();
}

void BezierGraphMacroComponent::paint (juce::Graphics& g)
{
    if (! selected)
        return;

    // A component paints before its children, so the glow lies behind the handle. A handle 40 high
    // gets corners of radius 10 and a glow moved up by 10.
    juce::Path outline;
    outline.addRoundedRectangle (handle.getBounds(), 0.25f * static_cast<float> (handle.getHeight()));
    juce::DropShadow (juce::Colour (0x26f5f5f5), 2, { 0, -handle.getHeight() / 4 }).drawForPath (g, outline);
}

void BezierGraphMacroComponent::resized()
{
    handle.setBounds (partOf (*this, 0.175, 0.35, 0.7, 0.4));
}

void BezierGraphMacroComponent::mouseEnter (const juce::MouseEvent&)
{
    postHelpMessage (
        "An LFO Envelop to bind with controls by drag and drop. To change LFOs double click on the envelop. ");
}
} // namespace Korvanth
