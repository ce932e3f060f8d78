#pragma once

#include "core/ModulationContext.h"
#include "modulation/CurvePointSet.h"

namespace Korvanth
{
/** A binding's shaping curve: a transfer curve from the source's value to the value that is applied. */
class MiniBezierGraphProcessor : public MiniBezierGraphPointSet
{
public:
    using CurvePointSet::CurvePointSet;

    /** With fewer than two active nodes the value passes unchanged. */
    float shape (float source) noexcept;
};

/** One side of a modulatable control: the source that it is bound to, and the curve that reshapes it. */
class BindingProcessor
{
public:
    explicit BindingProcessor (const BindingIds& ids) : sourceId (ids.source), curve (ids.curve) {}

    void addSourceParameter (ParameterList& list, const juce::String& name) const;
    void addCurveParameters (ParameterList& list) const { curve.addParameters (list); }
    void prepare (ParameterState& state);

    /** Takes the source and the curve as they stand. */
    void reset() noexcept;

    void refreshCurve() noexcept { curve.refresh(); }
    void readSourceIndex() noexcept { sourceIndex = sourceParameter.getInt(); }

    /** Follows the source and the curve now. */
    void reload() noexcept;

    int getSourceIndex() const noexcept { return sourceIndex; }
    bool isBound() const noexcept { return sourceIndex != InletDefinitions::noSource; }

    /** The source's value after the shaping curve; 0 while unbound. */
    float getShapedSource (const ModulationContext& context) noexcept;

private:
    juce::String sourceId;
    ParameterRef sourceParameter;
    int sourceIndex = InletDefinitions::noSource;
    MiniBezierGraphProcessor curve;
};
} // namespace Korvanth
