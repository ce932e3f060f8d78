/*
 * Combines a slider's own value with the contributions of two bindings into one smoothed value in
 * 0..1. Once prepared, updateModulation() sets the targets and sources, and getModulatedValue()
 * then moves the smoothers and adds everything up. settle() does both at once and skips the ramps.
 */
#include "modulation/BindableSliderProcessor.h"

#include "core/ParameterNameBuilder.h"

namespace Korvanth
{
BindableSliderProcessor::BindableSliderProcessor (BindableIds controlIds)
    : ids (std::move (controlIds)),
      sides { Side { BindingProcessor (ids.sides[BindableIds::left]) },
              Side { BindingProcessor (ids.sides[BindableIds::right]) } }
{
}

void BindableSliderProcessor::addParameters (ParameterList& list, float defaultValue) const
{
    const std::array sideNames { ParameterNameBuilder::bindingName (ids, BindableIds::left),
                                 ParameterNameBuilder::bindingName (ids, BindableIds::right) };

    list.addFloat (ids.value, ParameterNameBuilder::valueName (ids), InletDefinitions::unitRange, defaultValue);

    for (size_t i = 0; i < sides.size(); ++i)
        list.addFloat (ids.sides[i].amount, sideNames[i], InletDefinitions::unitRange, neutralAmount);

    for (size_t i = 0; i < sides.size(); ++i)
        sides[i].binding.addSourceParameter (list, sideNames[i]);

    for (const auto& side : sides)
        side.binding.addCurveParameters (list);
}

// A smoothing step is one call of getModulatedValue(), so the step count has to fit how often the
// caller asks for a value.
void BindableSliderProcessor::prepare (ParameterState& state, int smoothingSteps)
{
    valueParameter = state[ids.value];
    lastValue = valueParameter.get();
    base.reset (smoothingSteps);
    base.setCurrentAndTargetValue (lastValue);

    for (size_t i = 0; auto& side : sides)
    {
        side.binding.prepare (state);
        side.amountParameter = state[ids.sides[i++].amount];
        side.amount.reset (smoothingSteps);
        side.amount.setCurrentAndTargetValue (side.amountParameter.get());
        side.source = 0.0f;
    }
}

void BindableSliderProcessor::settle (const ModulationContext& context) noexcept
{
    base.setCurrentAndTargetValue (valueParameter.get());
    indexReloadCounter.reset();

    for (auto& side : sides)
    {
        side.binding.reset();
        // The plain parameter value stands in for an unbound side; for a bound one follow()
        // replaces it with the mapped amount. The line after follow() then jumps to whichever
        // target was left.
        side.amount.setTargetValue (side.amountParameter.get());
        side.follow (context);
        side.amount.setCurrentAndTargetValue (side.amount.getTargetValue());
    }

    // Called to bring lastValue up to date; the base is already at its target, so the step does
    // not move it.
    getModulatedValue();
}

void BindableSliderProcessor::updateModulation (const ModulationContext& context) noexcept
{
    base.setTargetValue (valueParameter.get());
    // Advanced once per call, outside the loop, so that both sides reread their source index in
    // the same block.
    const auto indicesAreDue = indexReloadCounter.advanceAndCheckDue();

    for (auto& side : sides)
    {
        side.binding.refreshCurve();

        if (indicesAreDue)
            side.binding.readSourceIndex();

        side.follow (context);
    }
}

void BindableSliderProcessor::Side::follow (const ModulationContext& context) noexcept
{
    // An unbound side keeps its last target here.
    if (binding.isBound())
        amount.setTargetValue (InletDefinitions::amountRange.convertFrom0to1 (amountParameter.get()));

    source = binding.getShapedSource (context);

    // The LFO check guards the array access, as the bipolar flags are looked up by LFO index. The
    // conversion applies to the source after its curve has shaped it.
    if (const auto index = binding.getSourceIndex();
        isLfoSource (index) && context.curveBipolar[static_cast<size_t> (index)])
        source = ModulationContext::bipolarAmount (source);
}

void BindableSliderProcessor::reloadBindings() noexcept
{
    for (auto& side : sides)
        side.binding.reload();
}

float BindableSliderProcessor::getModulatedValue() noexcept
{
    const auto modulation = sides[BindableIds::right].nextContribution() + sides[BindableIds::left].nextContribution();
    // The base is limited before the modulation is added, and the sum again after: a base of 0.8
    // with a modulation of 0.5 gives 1, and 0.2 with -0.5 gives 0.
    lastValue = clamp01 (modulation + clamp01 (base.getNextValue()));
    return lastValue;
}
} // namespace Korvanth
