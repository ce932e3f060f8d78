#pragma once

#include "core/ModulationContext.h"
#include "engines/kit/Blocks.h"

namespace Korvanth
{
/** Hides a change of slot count, effect or variant: fades the input out under a closing low-pass, lets the change
    happen, and fades the input in again. See ModulationContext::changeThroughTransition.
*/
class TransitionStage
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Ends a transition under way: a patch that is taken up at once leaves it nothing to hide. */
    void reset() noexcept;

    void process (StereoBlock block) noexcept;

    /** Call once a block, after everything that may ask for a transition. */
    void updateState (ModulationContext& context) noexcept;

private:
    enum class State
    {
        idle,
        fadingOut, // both ramps act, multiplied
        fadingIn
    };

    void restartRamps() noexcept;

    State state = State::idle;
    double sampleRate = InletDefinitions::defaultSampleRate;
    juce::SmoothedValue<float> fadeIn, fadeOut;
    juce::dsp::FirstOrderTPTFilter<float> closingFilter;
};
} // namespace Korvanth
