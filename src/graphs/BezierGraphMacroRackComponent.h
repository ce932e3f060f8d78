#pragma once

#include "graphs/BezierGraphMacroComponent.h"
#include "graphs/GraphSelection.h"

namespace Korvanth
{
/** The row of LFO tiles. A click picks the curve that the graph panel shows, and a triangle marks it. */
class BezierGraphMacroRackComponent final : public juce::Component
{
public:
    explicit BezierGraphMacroRackComponent (EditorContext& context);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseDoubleClick (const juce::MouseEvent& event) override { selectTileAt (event); }

private:
    void selectTileAt (const juce::MouseEvent& event);
    void showSelection();

    GraphSelection selection;
    std::array<BezierGraphMacroComponent, InletDefinitions::lfoCount> tiles;
};
} // namespace Korvanth
