#pragma once

#include "slots/EffectViewer.h"

namespace Korvanth
{
/** Draws a coarse sine for each channel, sampled and held at the slot's rate. */
class InletBITCRUSHViewer final : public EffectViewer
{
public:
    InletBITCRUSHViewer (EditorContext& editorContext, SlotAddress slotToShow);

private:
    static constexpr auto rate = S01, resonance = S02, pan = S03, volume = S04, stretch = S05, mix = S06;

    enum class HoldPattern
    {
        steady,
        ramp,
        triangle
    };

    bool advance (bool controlsHaveChanged) override;
    void buildPicture() override;
    void paintPicture (juce::Graphics& g) override;

    /** Moves the hold on by one step. True if it takes a new sample there. */
    bool stepHold();

    std::array<juce::Path, InletDefinitions::channelCount> curves;
    std::optional<float> previousRate;

    // The hold carries on from one picture to the next. Lengths are in steps of the curve.
    HoldPattern holdPattern = HoldPattern::steady;
    int holdLength = 0;
    int holdPeriod = 0;
    int stepsSinceHold = 0;
    bool holdRising = true;
    float heldValue = 0.0f;
};
} // namespace Korvanth
