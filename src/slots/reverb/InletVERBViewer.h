#pragma once

#include "slots/EffectViewer.h"

namespace Korvanth
{
/** Draws two layers of soft discs, arranged by the reverb's model and moved by its controls. */
class InletVERBViewer final : public EffectViewer
{
public:
    InletVERBViewer (EditorContext& editorContext, SlotAddress slotToShow);

private:
    static constexpr auto size = S01, damp = S02, pan = S03, volume = S04, decay = S05, mix = S06;

    void paintPicture (juce::Graphics& g) override;
    void paintDisc (juce::Graphics& g, juce::Point<float> corner, float diameter) const;
};
} // namespace Korvanth
