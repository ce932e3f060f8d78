#pragma once

#include "graphs/BezierGraphMacroRackComponent.h"

namespace Korvanth
{
/** Holds the row of LFO tiles in the graph panel, and keeps its picture. */
class BezierGraphMacroContainer final : public juce::Component
{
public:
    explicit BezierGraphMacroContainer (EditorContext& context) : rack (context)
    {
        addAndMakeVisible (rack);
        setBufferedToImage (true);
    }

    void resized() override { rack.setBounds (getLocalBounds()); }

private:
    BezierGraphMacroRackComponent rack;
};
} // namespace Korvanth
