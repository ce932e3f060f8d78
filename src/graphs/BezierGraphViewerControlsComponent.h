/*
 * Pairs two controls with the links that tie them to an LFO's parameters.
 */
#pragma once

#include "controls/ParameterLinks.h"
#include "controls/looks/ComboBoxLooks.h"
#include "core/ParameterIds.h"
#include "graphs/FooterStrip.h"
#include "graphs/IconButton.h"

namespace Korvanth
{
/** The curve editor's grid size and its snap switch. */
class BezierGraphViewerControlsComponent final : public FooterStrip
{
public:
    BezierGraphViewerControlsComponent (EditorContext& context, const LfoIds& ids);

    void resized() override;

private:
    // The order matters: the look precedes the menu and each link follows its control, so
    // destruction, which runs in reverse, removes the users first.
    SharedLook<Combobox_graph_gridsize_lnf> gridLook;
    juce::ComboBox grid;
    ComboBoxLink gridLink;
    IconButton snap;
    ButtonLink snapLink;
};
} // namespace Korvanth
