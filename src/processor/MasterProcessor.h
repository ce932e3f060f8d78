#pragma once

#include "core/ParameterList.h"
#include "core/ParameterState.h"
#include "core/ReloadCounter.h"
#include "engines/kit/Stages.h"

namespace Korvanth
{
/** The master volume, which acts on the input of both chains. */
class MasterProcessor
{
public:
    static void addParameters (ParameterList& list);
    void prepare (ParameterState& state, const juce::dsp::ProcessSpec& spec);

    /** Takes up the volume at once, without its glide. */
    void settle() noexcept;

    /** Call once a block; the volume is read in the first after settling, and then in every eighth. */
    void updateParameters() noexcept;

    void process (StereoBlock block) noexcept;

private:
    ParameterRef volumeValue;
    ReloadCounter reloadCounter { 2 * InletDefinitions::reloadInterval, 100 };
    juce::SmoothedValue<float> volumeDb;
    GainStage gain;
};
} // namespace Korvanth
