#pragma once

#include "engines/SlotControls.h"
#include "engines/kit/Blocks.h"

namespace Korvanth
{
/** What the seven effect kinds share: the slot's controls, and a variant that changes only while the input is silent.

    A slot prepares all its engines, and updates and runs only the one of its kind; the others keep their state.
*/
class EffectEngine
{
public:
    virtual ~EffectEngine() = default;

    void addParameters (ParameterList& list) const;

    /** The slot's controls are already prepared. The stored variant is in use at once. */
    void prepare (ParameterState& state, const juce::dsp::ProcessSpec& spec);

    /** Once a block, whether the host plays or not. */
    virtual void updateParameters (const Transport& transport, ModulationContext& context) noexcept = 0;

    /** Once a block while the host plays. The block is never empty, nor longer than prepared. */
    virtual void process (StereoBlock block) noexcept = 0;

protected:
    EffectEngine (EffectKind engineKind, SlotAddress slotAddress, SlotControls& slotControls);

    virtual void prepareToPlay (const juce::dsp::ProcessSpec& spec) = 0;

    /** Brings modeIndex to the selector's value through a transition. Part of every updateParameters. */
    void followSelector (ModulationContext& context) noexcept
    {
        context.changeThroughTransition (variant, selector.getInt());
    }

    /** The variant in use: always a valid index into the kind's names. */
    int modeIndex() const noexcept { return variant; }

    SlotControls& controls;

private:
    EffectKind kind;
    SlotAddress slot;
    ParameterRef selector;
    int variant = 0;

    JUCE_DECLARE_NON_COPYABLE (EffectEngine)
};
} // namespace Korvanth
