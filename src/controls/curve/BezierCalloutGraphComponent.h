#pragma once

#include "controls/curve/MiniBezierGraphComponent.h"

namespace Korvanth
{
/** The content of a binding's pop-up: a title over the editor of its shaping curve. It must not outlive the context. */
class BezierCalloutGraphComponent final : public juce::Component
{
public:
    static constexpr int defaultWidth = 300, defaultHeight = 330;

    BezierCalloutGraphComponent (EditorContext& context, const juce::String& title, const CurveIds& ids);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    MiniBezierGraphComponent curve;
};

/** Builds the pop-up's content at its default size. */
std::unique_ptr<BezierCalloutGraphComponent> makeCalloutGraph (EditorContext& context, const juce::String& title,
                                                               const CurveIds& ids);
} // namespace Korvanth
