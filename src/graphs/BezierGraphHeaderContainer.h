#pragma once

#include "graphs/GraphSelection.h"

namespace Korvanth
{
/** The thin strip along the top of a curve's frame, which carries on the marker of the tile rack above it. */
class BezierGraphHeaderContainer final : public juce::Component
{
public:
    explicit BezierGraphHeaderContainer (EditorContext& context);

    void paint (juce::Graphics& g) override;

private:
    GraphSelection selection;
};
} // namespace Korvanth
