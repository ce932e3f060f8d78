#pragma once

#include "processor/InletProcessor.h"
#include "processor/ListBoxFooterProcessor.h"

#include <span>

namespace Korvanth
{
/** One of the two effect chains: up to ten slots in a row, a limiter and the footer. */
class InletChainProcessor
{
public:
    explicit InletChainProcessor (int chainIndex);

    void addParameters (ParameterList& list) const;
    void prepare (ParameterState& state, const juce::dsp::ProcessSpec& spec);

    /** Takes up the patch at once, and keeps nothing of earlier audio. */
    void settle (const ModulationContext& context) noexcept;

    void updateParameters (const Transport& transport, ModulationContext& context) noexcept;
    void process (StereoBlock block) noexcept;

private:
    std::span<InletProcessor> activeSlots() noexcept { return { slots.data(), static_cast<size_t> (slotCount) }; }

    int chain;
    std::array<InletProcessor, InletDefinitions::slotsPerChain> slots;
    ListBoxFooterProcessor footer;
    juce::dsp::Limiter<float> limiter;
    ParameterRef slotCountValue, limiterOnValue;
    int slotCount = 0;
};
} // namespace Korvanth
