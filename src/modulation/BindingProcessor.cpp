/*
 * Turns a source's current value into what a bound control receives, by looking it up in the
 * context and passing it through the curve. prepare has to come first, since the later reads go
 * through the parameters that it finds.
 */
#include "modulation/BindingProcessor.h"

namespace Korvanth
{
float MiniBezierGraphProcessor::shape (float source) noexcept
{
    // Level 0 is the top of the graph, so the level is inverted: 0.25 becomes 0.75.
    return getActiveCount() >= 2 ? 1.0f - levelAt (source) : source;
}

void BindingProcessor::addSourceParameter (ParameterList& list, const juce::String& name) const
{
    constexpr float none = InletDefinitions::noSource;
    list.addFloat (sourceId, name, { none, InletDefinitions::sourceIndexMax, 1.0f }, none);
}

void BindingProcessor::prepare (ParameterState& state)
{
    sourceParameter = state[sourceId];
    readSourceIndex();
    curve.prepare (state);
}

void BindingProcessor::reset() noexcept
{
    readSourceIndex();
    curve.reset();
}

void BindingProcessor::reload() noexcept
{
    readSourceIndex();

    // getShapedSource never consults the curve of an unbound side, so its nodes need no reading.
    if (isBound())
        curve.readActiveNodes();
}

float BindingProcessor::getShapedSource (const ModulationContext& context) noexcept
{
    return isBound() ? curve.shape (context.sourceValue (sourceIndex)) : 0.0f;
}
} // namespace Korvanth
