#pragma once

#include "modulation/BindingProcessor.h"

namespace Korvanth
{
/** The audio side of a modulatable continuous control: its own value plus what its two bindings add. */
class BindableSliderProcessor
{
public:
    /** The stored amount at which a binding adds nothing. */
    static constexpr float neutralAmount = 0.5f;

    explicit BindableSliderProcessor (BindableIds controlIds);

    void addParameters (ParameterList& list, float defaultValue) const;

    /** With smoothing, the value and the amounts take that many calls of getModulatedValue to reach a new target. */
    void prepare (ParameterState& state, int smoothingSteps = 0);

    /** Takes up the value and its bindings at once, without smoothing. */
    void settle (const ModulationContext& context) noexcept;

    /** Call once a block, before reading the value. */
    void updateModulation (const ModulationContext& context) noexcept;

    /** For an owner that updates far more rarely than once a block: follows the sources and their curves now. */
    void reloadBindings() noexcept;

    /** Takes one step of smoothing and returns the value, in 0..1. */
    float getModulatedValue() noexcept;

    /** The value as last read or settled; after prepare, the control's own value. */
    float modulatedValue() const noexcept { return lastValue; }

private:
    struct Side
    {
        void follow (const ModulationContext& context) noexcept;
        float nextContribution() noexcept { return clampBipolar (clampBipolar (source) * amount.getNextValue()); }

        BindingProcessor binding;
        ParameterRef amountParameter;
        juce::SmoothedValue<float> amount;
        float source = 0.0f;
    };

    BindableIds ids;
    ParameterRef valueParameter;
    juce::SmoothedValue<float> base;
    float lastValue = 0.0f;
    ReloadCounter indexReloadCounter { 5 * InletDefinitions::reloadInterval };
    std::array<Side, 2> sides;
};
} // namespace Korvanth
