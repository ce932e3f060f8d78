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

    void prepare (ParameterState& state, const juce::dsp::ProcessSpec& spec);

    /** Has the engine forget all that it has played. The work is left to its next update, which most never get. */
    void startAfresh() noexcept { phase = Phase::stale; }

    /** Once a block, whether the host plays or not. */
    void update (const Transport& transport, ModulationContext& context) noexcept;

    /** Once a block while the host plays. The block is never empty, nor longer than prepared. */
    virtual void process (StereoBlock block) noexcept = 0;

protected:
    EffectEngine (EffectKind engineKind, SlotAddress slotAddress, SlotControls& slotControls);

    virtual void prepareToPlay (const juce::dsp::ProcessSpec& spec) = 0;

    /** Falls silent, with every glide at its target. The controls and modeIndex are up to date. */
    virtual void reset (const Transport& transport) noexcept = 0;

    virtual void updateParameters (const Transport& transport, ModulationContext& context) noexcept = 0;

    /** Brings modeIndex to the selector's value through a transition. Part of every updateParameters. */
    void followSelector (ModulationContext& context) noexcept
    {
        context.changeThroughTransition (variant, selector.getInt());
    }

    /** The variant in use: always a valid index into the kind's names. */
    int modeIndex() const noexcept { return variant; }

    SlotControls& controls;

private:
    enum class Phase
    {
        stale,
        unheard, // reset while the host was stopped; the controls may yet move before it plays
        heard
    };

    EffectKind kind;
    SlotAddress slot;
    ParameterRef selector;
    int variant = 0;
    Phase phase = Phase::stale;

    JUCE_DECLARE_NON_COPYABLE (EffectEngine)
};
} // namespace Korvanth
