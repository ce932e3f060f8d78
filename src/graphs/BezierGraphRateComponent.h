#pragma once

#include "controls/BindableHorizontalSliderComponent.h"
#include "graphs/FooterStrip.h"

namespace Korvanth
{
/** An LFO's rate, which can itself be modulated. */
class BezierGraphRateComponent final : public FooterStrip
{
public:
    BezierGraphRateComponent (EditorContext& context, int lfo);

    void resized() override;

private:
    BindableHorizontalSliderComponent rate;
};
} // namespace Korvanth
