/*
 * Places one rate slider under the strip's caption. The slider receives its help text directly
 * instead of through addControl(), so the strip does not handle its hover events.
 */
#include "graphs/BezierGraphRateComponent.h"

#include "controls/SourceNames.h"

namespace Korvanth
{
BezierGraphRateComponent::BezierGraphRateComponent (EditorContext& context, int lfo)
    : FooterStrip (context, "Rate"),
      rate (context, BindableIds::lfoRate (lfo))
{
    rate.postHelpMessage (
        "Sets the rate of the graph. The rate control will only changes at the zero position of the graph.");
    rate.setTitle (sourceLabel (lfo) + " Rate", false);
    addAndMakeVisible (rate);
}

void BezierGraphRateComponent::resized()
{
    constexpr auto gapBelowCaption = 0.05f;

    // At a height of 100 the slider starts at 40 and is 65 high, so it ends 5 below the strip's
    // edge.
    rate.setBoundsRelative (0.0f, captionBand + gapBelowCaption, 1.0f, 1.0f - captionBand);
}
} // namespace Korvanth
