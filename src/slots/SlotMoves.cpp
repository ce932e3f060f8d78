/*
 * Exchanges the contents of two slots by copying parameter values in both directions. swapInlets()
 * has a Move collect the writes for a to b and for b to a, and perform() then carries them out
 * together inside one UserEdit. Nothing changes in the state before perform(), so both addSlot()
 * calls see the old values.
 */
#include "slots/SlotMoves.h"

#include "core/InletDefinitions.h"

namespace Korvanth
{
namespace
{
/** Writes are only noted at first, so that every value is read before any is replaced. */
class Move
{
public:
    explicit Move (ParameterState& parameterState) : state (parameterState) {}

    void addSlot (SlotAddress from, SlotAddress to)
    {
        // The kind decides which variant travels. The target's variants for other kinds keep their
        // values.
        const auto kind = static_cast<EffectKind> (state[from.effectKindId()].getInt());

        add (from.effectKindId(), to.effectKindId());
        add (from.variantId (kind), to.variantId (kind));
        add (from.minimisedId(), to.minimisedId());

        for (int i = 0; i < InletDefinitions::slidersPerSlot; ++i)
            addControl (BindableIds::slotSlider (from, i), BindableIds::slotSlider (to, i));

        for (int i = 0; i < InletDefinitions::buttonsPerSlot; ++i)
            addControl (BindableIds::slotButton (from, i), BindableIds::slotButton (to, i));
    }

    void perform() const
    {
        const UserEdit edit (state);

        for (const auto& [parameter, value] : writes)
            parameter.set (value);
    }

private:
    void add (const juce::String& fromId, const juce::String& toId)
    {
        // The value is read here, while the target is only referred to. With 0.2 in a and 0.7 in
        // b, the list holds b = 0.2 and a = 0.7.
        writes.emplace_back (state[toId], state[fromId].get());
    }

    void addControl (const BindableIds& from, const BindableIds& to)
    {
        add (from.value, to.value);

        for (const auto side : { BindableIds::left, BindableIds::right })
            addBinding (from.sides[side], to.sides[side]);
    }

    void addBinding (const BindingIds& from, const BindingIds& to)
    {
        for (int i = 0; i < from.curve.nodeCount; ++i)
            addNode (from.curve.node (i), to.curve.node (i));

        // An empty id means that this binding has no amount parameter, so there is nothing to look
        // up.
        if (from.amount.isNotEmpty())
            add (from.amount, to.amount);

        add (from.source, to.source);
    }

    void addNode (const NodeIds& from, const NodeIds& to)
    {
        // A node that is off on both sides is skipped, and its stored position stays where it is.
        // If only the target's is on, it must still be written, or it would stay on after the
        // move.
        if (state[from.active].isOn() || state[to.active].isOn())
            for (const auto id : { &NodeIds::x, &NodeIds::y, &NodeIds::bend, &NodeIds::active })
                add (from.*id, to.*id);
    }

    ParameterState& state;
    std::vector<std::pair<ParameterRef, float>> writes;
};
} // namespace

void swapInlets (ParameterState& state, SlotAddress a, SlotAddress b)
{
    Move move (state);
    move.addSlot (a, b);
    move.addSlot (b, a);
    move.perform();
}
} // namespace Korvanth
