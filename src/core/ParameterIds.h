#pragma once

#include "core/EffectDefinitions.h"

/*  Every parameter ID is composed here. The IDs are a contract with every saved project: never change one.
    All numbers count from 0.
*/
namespace Korvanth
{
/** "C0_" for chain A, "C1_" for chain B. */
juce::String chainTag (int chain);

/** "I0_" to "I9_". */
juce::String slotTag (int slot);

/** "G_0" to "G_11". */
juce::String lfoTag (int lfo);

/** "MR_12" to "MR_16": a macro's tag holds its source index. */
juce::String macroTag (int macro);

/** "P00_" to "P39_". */
juce::String nodeTag (int node);

/** "MR.M12" to "MR.M16". */
juce::String macroWord (int macro);

/** "M1.LBL" to "M5.LBL": the ID and the property of the tree's child that holds a macro's label. */
juce::String macroLabelKey (int macro);

juce::String slotCountId (int chain);
juce::String swapSwitchId (int chain);

/** Says which of the twenty slots is meant, and knows the IDs of its selectors. */
struct SlotAddress
{
    /** The start of all the slot's IDs, such as "I3_C1_". */
    juce::String tag() const;

    juce::String effectKindId() const;
    juce::String minimisedId() const;
    juce::String variantId (EffectKind kind) const;

    bool operator== (const SlotAddress&) const = default;

    int chain = 0;
    int slot = 0;
};

/** The IDs of one curve node. */
struct NodeIds
{
    juce::String x, y, bend, active;
};

/** The IDs of a curve's nodes: 40 for an LFO, 7 for a binding. */
struct CurveIds
{
    static CurveIds lfo (int lfo);
    static CurveIds binding (const juce::String& sourceId);

    NodeIds node (int index) const;

    juce::String tag;
    int nodeCount = 0;
};

/** The IDs of one side of a modulatable control. A button has no amount. */
struct BindingIds
{
    juce::String amount;
    juce::String source;
    CurveIds curve;
};

/** The IDs of one modulatable control: its value, and each side's amount, source and shaping curve. */
struct BindableIds
{
    static constexpr size_t left = 0, right = 1;

    static BindableIds slotSlider (SlotAddress slot, int slider);
    static BindableIds slotButton (SlotAddress slot, int button);
    static BindableIds footerVolume (int chain);
    static BindableIds footerPan (int chain);
    static BindableIds footerMix (int chain);
    static BindableIds chainMix();
    static BindableIds lfoRate (int lfo);
    static BindableIds macro (int macro);

    /** Every modulatable control. */
    static std::vector<BindableIds> all();

    /** The three parts of the value's ID. The prefix is the owner's tag. */
    juce::String prefix, id, valueWord;

    juce::String value;
    std::array<BindingIds, 2> sides;
};

/** The IDs of a curve LFO's switches and choices. */
struct LfoIds
{
    explicit LfoIds (int lfo);

    juce::String presetSelector, snap, oneShot, direction, grid, tempoLock, midiRetrigger, tempoMode, retrigger;
};
} // namespace Korvanth
