/*
 * Sets up the grid size menu and the snap switch, links both to their parameters and lays them out
 * as two halves of the control row.
 */
#include "graphs/BezierGraphViewerControlsComponent.h"

#include "core/BezierGraphDefinitions.h"
#include "graphs/GraphIcons.h"

namespace Korvanth
{
BezierGraphViewerControlsComponent::BezierGraphViewerControlsComponent (EditorContext& context, const LfoIds& ids)
    : FooterStrip (context, "View"),
      gridLink (context, grid, ids.grid),
      snap ("snap", { Icons::magnet(), SillyColors::iconGrey }, { Icons::magnet() }),
      snapLink (context, snap, ids.snap)
{
    // Ids start at 1 because JUCE uses 0 for no selection. The order of gridList therefore fixes
    // which id each size gets.
    for (int id = 1; const auto* cells : BezierGraphControls::Definitions::gridList)
        grid.addItem (cells, id++);

    grid.setLookAndFeel (gridLook);
    // The link was built while the menu was still empty, so it is refreshed once there are items
    // to select.
    gridLink.refresh();

    addControl (grid, ids.grid, "Selects the view of the grid.");
    addControl (snap, ids.snap, "Snap the points to the grid.");
}

void BezierGraphViewerControlsComponent::resized()
{
    constexpr auto gridInset = 0.1f, snapInset = 0.03f;

    const auto half = getControlRow().withWidth (getWidth() / 2);

    grid.setBounds (insetCrosswise (half, gridInset));
    snap.setBounds (insetCrosswise (half.withX (half.getRight()), snapInset));
}
} // namespace Korvanth
