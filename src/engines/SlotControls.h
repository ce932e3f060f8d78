#pragma once

#include "engines/OutputStage.h"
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
    void settle (const ModulationContext& context) noexcept;

    /** Runs updateModulation of all six sliders. */
    void updateSliders (const ModulationContext& context) noexcept;

    /** S04, S03 and S06 in their usual roles of gain, pan and mix: read anew, or as they were last read. */
    OutputStage::Levels nextLevels() noexcept;
    OutputStage::Levels lastLevels() const noexcept;

    BindableSliderProcessor S01, S02, S03, S04, S05, S06;
    BindableButtonProcessor B01, B02;
};
} // namespace Korvanth
