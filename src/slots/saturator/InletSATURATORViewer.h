#pragma once

#include "slots/EffectViewer.h"

namespace Korvanth
{
/** Draws the saturator's transfer curve for each channel, blended with a straight line by the drive. */
class InletSATURATORViewer final : public EffectViewer
{
public:
    InletSATURATORViewer (EditorContext& editorContext, SlotAddress slotToShow);

    /** The viewer's own idea of the shown type's transfer function. */
    float transfer (float x) const;

private:
    static constexpr auto drive = S01, pan = S03, volume = S04, mix = S06;

    void buildPicture() override;
    void paintPicture (juce::Graphics& g) override;

    /** How far down the fully driven curve lies at a position in 0..1, in heights. */
    float drivenDepth (float position) const;

    std::array<juce::Path, InletDefinitions::channelCount> curves;
};
} // namespace Korvanth
