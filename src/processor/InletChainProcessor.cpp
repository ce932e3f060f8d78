/*
 * Runs a block through the chain's active slots, an optional limiter and the footer, which mixes
 * the chain's input back in. prepare comes first, then settle, and updateParameters before process
 * in each block. Preparing and settling reach every slot, so that one can become active later,
 * while updating and processing reach only the first slotCount.
 */
#include "processor/InletChainProcessor.h"

#include "core/MakeArray.h"
#include "core/ParameterNameBuilder.h"

namespace Korvanth
{
InletChainProcessor::InletChainProcessor (int chainIndex)
    : chain (chainIndex),
      slots (makeArray<InletDefinitions::slotsPerChain> (
          [chainIndex] (int slot) {
              return InletProcessor ({ chainIndex, slot });
          })),
      footer (chainIndex)
{
}

void InletChainProcessor::addParameters (ParameterList& list) const
{
    // The default of 0 means that a new chain has no active slot, and its audio meets only the
    // limiter and the footer.
    list.addInt (slotCountId (chain), ParameterNameBuilder::chainDisplayName (chainTag (chain)) + " fx count",
                 InletDefinitions::slotsPerChain, 0);

    // One switch serves both chains.
    if (chain == 0)
        list.addSwitch (InletDefinitions::limiterId, "Limiter on/off");

    for (const auto& slot : slots)
        slot.addParameters (list);

    footer.addParameters (list);
    list.addSwitch (swapSwitchId (chain), swapSwitchId (chain));
}

void InletChainProcessor::prepare (ParameterState& state, const juce::dsp::ProcessSpec& spec)
{
    footer.prepare (state, spec);

    for (auto& slot : slots)
        slot.prepare (state, spec);

    slotCountValue = state[slotCountId (chain)];
    // Chain 1 looks up the switch that chain 0 added to the layout.
    limiterOnValue = state[InletDefinitions::limiterId];
    limiter.setThreshold (InletDefinitions::limiterThresholdDb);
    limiter.setRelease (InletDefinitions::limiterReleaseMs);
    limiter.prepare (spec);
}

void InletChainProcessor::settle (const ModulationContext& context) noexcept
{
    slotCount = slotCountValue.getInt();

    for (auto& slot : slots)
        slot.settle();

    limiter.reset();
    footer.settle (context);
}

void InletChainProcessor::updateParameters (const Transport& transport, ModulationContext& context) noexcept
{
    // The loop below and process go by slotCount as this call leaves it, not by the parameter.
    context.changeThroughTransition (slotCount, slotCountValue.getInt());
    footer.updateParameters (context);

    for (auto& slot : activeSlots())
        slot.updateParameters (transport, context);
}

void InletChainProcessor::process (StereoBlock block) noexcept
{
    // Has to come before the slots, which change the block in place; afterwards the chain's input
    // would be gone.
    footer.pushDry (block);

    for (auto& slot : activeSlots())
    {
        slot.process (block);
        // Clipping after each slot keeps one slot's overshoot from driving the next.
        clipBlock (block);
    }

    // The limiter acts before the footer, so neither the dry share nor the footer's volume is
    // limited.
    if (limiterOnValue.isOn())
        processInPlace (limiter, block);

    footer.process (block);
}
} // namespace Korvanth
