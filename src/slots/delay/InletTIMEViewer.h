#pragma once

#include "slots/EffectViewer.h"

namespace Korvanth
{
/** Draws a decaying wave for each channel, which follows the delay's time, feedback and damping. */
class InletTIMEViewer final : public EffectViewer
{
public:
    InletTIMEViewer (EditorContext& editorContext, SlotAddress slotToShow);

private:
    static constexpr auto time = S01, feedback = S02, pan = S03, damping = S04, mix = S06;

    void buildPicture() override;
    void paintPicture (juce::Graphics& g) override;

    /** How far down the wave lies at a position in 0..1, in heights. */
    double depthAt (double position) const;

    juce::Path leftCurve, rightCurve;
};
} // namespace Korvanth
