#pragma once

#include "modulation/BindableButtonProcessor.h"
#include "modulation/BindableSliderProcessor.h"

namespace Korvanth
{
/** A slot's six sliders and two buttons, which its seven engines share. What each means is up to the engine. */
struct SlotControls
{
    explicit SlotControls (SlotAddress slot);

    void addParameters (ParameterList& list) const;
    void prepare (ParameterState& state, double sampleRate);

    /** Runs updateModulation of all six sliders. */
    void updateSliders (const ModulationContext& context) noexcept;

    BindableSliderProcessor S01, S02, S03, S04, S05, S06;
    BindableButtonProcessor B01, B02;
};
} // namespace Korvanth
