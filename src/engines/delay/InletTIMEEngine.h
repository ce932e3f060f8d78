#pragma once

#include "engines/EffectEngine.h"
#include "engines/delay/TRADTime.h"
#include "engines/kit/Stages.h"

namespace Korvanth
{
/** The delay. S01 is the time, S02 the feedback, S03 the pan, S04 the damping, S05 the type's amount and S06 the mix;
    B01 switches ping-pong on, and B02 the wide offset.
*/
class InletTIMEEngine final : public EffectEngine
{
public:
    InletTIMEEngine (SlotAddress address, SlotControls& slotControls);

    void process (StereoBlock block) noexcept override;

private:
    void prepareToPlay (const juce::dsp::ProcessSpec& spec) override;
    void reset (const Transport& transport) noexcept override;
    void updateParameters (const Transport& transport, ModulationContext& context) noexcept override;
    TRADTime::Settings lastReadSettings() const noexcept;

    TRADTime::Switches switches;
    TRADTime core;
    PanStage panner;
    MixStage mixer;
};
} // namespace Korvanth
