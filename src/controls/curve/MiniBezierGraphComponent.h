#pragma once

#include "controls/curve/CurveEditor.h"

namespace Korvanth
{
/** The editor of a binding's seven-node shaping curve. It always snaps. */
class MiniBezierGraphComponent final : public CurveEditor
{
public:
    MiniBezierGraphComponent (EditorContext& context, const CurveIds& ids);

    void paint (juce::Graphics& g) override;

private:
    float getSnapStep() const override;
};
} // namespace Korvanth
