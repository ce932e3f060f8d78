/*
 * Draws an LFO's curve with its grid and a playhead that follows the running modulation. The base
 * class handles the editing and asks here for the snap step and for reactions to hovering. Its
 * timer drives the playhead, which repaints only where it was and where it is now.
 */
#include "graphs/BezierGraphComponent.h"

#include "graphs/BezierGraphStyle.h"

namespace Korvanth
{
BezierGraphComponent::BezierGraphComponent (EditorContext& context, int lfo)
    : CurveEditor (context, CurveIds::lfo (lfo),
                   { .tickMs = 66, .crowdedDistance = 0.005f, .crowdedSpeed = 0.25f, .keepsDraggedNode = true }),
      grid (context.state[LfoIds (lfo).grid]),
      snap (context.state[LfoIds (lfo).snap]),
      gridWatcher (context, { grid }, [this] { repaint(); }),
      help (context),
      phase (context.modulation.curvePhase[static_cast<size_t> (lfo)])
{
    // An opaque component promises JUCE that paint() covers its whole area.
    setOpaque (true);
}

void BezierGraphComponent::paint (juce::Graphics& g)
{
    const juce::ScopedNoDenormals noDenormals;
    BezierGraphStyle::paint (g, getView(), getHover(), getGridCells(), shownPhase);
}

void BezierGraphComponent::visibilityChanged()
{
    CurveEditor::visibilityChanged();
    // Catches up with the phase at once, without waiting for the next tick.
    movePlayhead();
}

void BezierGraphComponent::timerCallback()
{
    CurveEditor::timerCallback();
    movePlayhead();
}

void BezierGraphComponent::movePlayhead()
{
    const auto oldPhase = std::exchange (shownPhase, clamp01 (phase));

    if (oldPhase == shownPhase)
        return;

    const auto view = getView();

    // The old place needs repainting too, or the former playhead would stay on screen.
    for (const auto changedPhase : { oldPhase, shownPhase })
        repaint (BezierGraphStyle::playheadArea (view, changedPhase).getSmallestIntegerContainer());
}

int BezierGraphComponent::getGridCells() const
{
    const auto& choices = BezierGraphControls::Definitions::gridList;
    // The clamp keeps the parameter from indexing outside the list, whatever it holds.
    const auto index = std::clamp (grid.getInt(), 0, static_cast<int> (choices.size()) - 1);
    return juce::String (choices[static_cast<size_t> (index)]).getIntValue();
}

float BezierGraphComponent::getSnapStep() const
{
    // The curve spans 0..1, so 8 cells give a step of 0.125. A step of 0 stands for no snapping.
    return snap.isOn() ? 1.0f / static_cast<float> (getGridCells()) : 0.0f;
}

void BezierGraphComponent::hoverChanged()
{
    // The node is tested first, so its help wins over that of the curve.
    if (getHover().node != -1)
        help.postHelpMessage (
            "Double click on the graph to add a node. Click on a node to remove. Click and drag to move node.");
    else if (getHover().isOnCurve)
        help.postHelpMessage ("Alt to set the bend. Ctrl + Alt to drag line. Alt double click straightens line. "
                              "Alt + Ctrl + Shift double click reset.");
    else
        help.clearHelpLine();
}
} // namespace Korvanth
