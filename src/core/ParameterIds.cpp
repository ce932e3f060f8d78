/*
 * Spells the string IDs of the plug-in's controls, so that code which creates a parameter and code
 * which looks it up get the same text. Small tag functions turn indices into prefixes, and the
 * compose functions join prefix, ID and words into a control's value, amount and source IDs. Each
 * source ID in turn yields the tag of a binding curve, whose nodes have IDs of their own. The
 * functions share no state and check no index, so callers pass indices within the counts of
 * InletDefinitions.
 */
#include "core/ParameterIds.h"

#include "core/BezierGraphDefinitions.h"
#include "core/InletDefinitions.h"
#include "core/InletMETADefinitions.h"

namespace Korvanth
{
namespace
{
using Inlet = InletDefinitions;
using Meta = InletMETADefinitions;
using Controls = BezierGraphControls::Definitions;
using WordPair = std::array<juce::String, 2>;

// Slider 0 of slot 0 in chain 1 has the stem "I0_C1_", the value "I0_C1_M..S01" and the left
// source "I0_C1_ID.L.S01".
BindableIds compose (const juce::String& prefix, const juce::String& id, const juce::String& valueWord,
                     const WordPair& amountWords, const WordPair& sourceWords)
{
    const auto stem = prefix + id;
    BindableIds ids { prefix, id, valueWord, stem + valueWord, {} };

    for (size_t side = 0; side < ids.sides.size(); ++side)
    {
        const auto source = stem + sourceWords[side];
        // An empty word means the control has no amount. Its ID stays empty, as the bare stem
        // would be the same for both sides and for each button of the slot.
        const auto amount = amountWords[side].isEmpty() ? juce::String() : stem + amountWords[side];
        ids.sides[side] = { amount, source, CurveIds::binding (source) };
    }

    return ids;
}

// Turns the literals into strings, so fixed words and words built at run time take the same path.
BindableIds compose (const juce::String& prefix, const juce::String& id, const BindableWords& words)
{
    return compose (prefix, id, words.value, { words.amounts[0], words.amounts[1] },
                    { words.sources[0], words.sources[1] });
}

BindableIds composeSlotControl (SlotAddress slot, const juce::String& suffix, const WordPair& amountWords)
{
    // The slot's tag is the prefix and the chain's tag is the ID; together they equal
    // SlotAddress::tag.
    return compose (slotTag (slot.slot), chainTag (slot.chain), Inlet::valueWord + suffix, amountWords,
                    { Inlet::sourceLeftWord + suffix, Inlet::sourceRightWord + suffix });
}
} // namespace

juce::String chainTag (int chain)
{
    // The underscore ends the number, so one tag is never the beginning of another.
    return "C" + juce::String (chain) + "_";
}

juce::String slotTag (int slot)
{
    return "I" + juce::String (slot) + "_";
}

juce::String lfoTag (int lfo)
{
    // Nothing ends the number here, so "G_1" also begins the IDs of LFOs 10 and 11. Whole IDs
    // still differ, because a letter follows the number.
    return "G_" + juce::String (lfo);
}

juce::String macroTag (int macro)
{
    // Numbered by source index, not from 0: macro 0 is "MR_12".
    return "MR_" + juce::String (Inlet::lfoCount + macro);
}

juce::String nodeTag (int node)
{
    // Pads to two digits, as in "P03_" and "P10_", which is enough for the 40 nodes of an LFO.
    return (node < 10 ? "P0" : "P") + juce::String (node) + "_";
}

juce::String macroLabelKey (int macro)
{
    // Counts from 1, unlike the macro's other IDs: macro 0 has "M1.LBL" here and "MR.M12" in
    // macroWord.
    return "M" + juce::String (macro + 1) + Inlet::macroLabelSuffix;
}

juce::String macroWord (int macro)
{
    return "MR.M" + juce::String (Inlet::lfoCount + macro);
}

juce::String slotCountId (int chain)
{
    return chainTag (chain) + Meta::slotCountWord;
}

juce::String swapSwitchId (int chain)
{
    return chainTag (chain) + Inlet::swapAttachKey;
}

juce::String SlotAddress::tag() const
{
    return slotTag (slot) + chainTag (chain);
}

juce::String SlotAddress::effectKindId() const
{
    return tag() + Meta::effectKindWord;
}

juce::String SlotAddress::minimisedId() const
{
    return tag() + Meta::minimisedWord;
}

juce::String SlotAddress::variantId (EffectKind kind) const
{
    // The select words differ between kinds, so a slot has a separate ID for each kind's variant,
    // such as "I3_C1_FLT.SLCT".
    return tag() + EffectDescription::of (kind).selectWord;
}

CurveIds CurveIds::lfo (int lfo)
{
    return { lfoTag (lfo), BezierGraph::Definitions::lfoNodeCount };
}

CurveIds CurveIds::binding (const juce::String& sourceId)
{
    // Takes the whole ID of a source, which differs by control and side, so left and right have
    // separate curves.
    return { "MG." + sourceId + ".G.", BezierGraph::Definitions::bindingNodeCount };
}

NodeIds CurveIds::node (int index) const
{
    const auto stem = tag + nodeTag (index);
    return { stem + Meta::nodeXWord, stem + Meta::nodeYWord, stem + Meta::nodeBendWord, stem + Meta::nodeActiveWord };
}

BindableIds BindableIds::slotSlider (SlotAddress slot, int slider)
{
    // A juce::String, because two plain character pointers cannot be joined with +.
    const juce::String suffix = Inlet::sliderWords[static_cast<size_t> (slider)];
    return composeSlotControl (slot, suffix, { Inlet::amountLeftWord + suffix, Inlet::amountRightWord + suffix });
}

BindableIds BindableIds::slotButton (SlotAddress slot, int button)
{
    // The empty braces stand for two empty amount words, so a button has sources and curves but no
    // amounts.
    return composeSlotControl (slot, Inlet::buttonWords[static_cast<size_t> (button)], {});
}

BindableIds BindableIds::footerVolume (int chain)
{
    return compose (Meta::footerTag, chainTag (chain), Meta::footerVolumeWords);
}

BindableIds BindableIds::footerPan (int chain)
{
    return compose (Meta::footerTag, chainTag (chain), Meta::footerPanWords);
}

BindableIds BindableIds::footerMix (int chain)
{
    return compose (Meta::footerTag, chainTag (chain), Meta::footerMixWords);
}

BindableIds BindableIds::chainMix()
{
    return compose (Meta::mixerTag, Meta::mixerId, Meta::chainMixWords);
}

BindableIds BindableIds::lfoRate (int lfo)
{
    // The LFO's tag is the whole stem, since the ID is empty: "G_0BGC.RATE".
    return compose (lfoTag (lfo), {}, Controls::rateWords);
}

BindableIds BindableIds::macro (int macro)
{
    const auto word = macroWord (macro);
    // The 0 keeps a source apart from its amount: macro 0 has the amount "MR_12CMR.M12L" and the
    // source "MR_12CMR.M12L0".
    return compose (macroTag (macro), "C", word, { word + "L", word + "R" }, { word + "L0", word + "R0" });
}

// Lists each modulatable control once: 2 * (10 * 8 + 3) for the chains, 1 mix, 12 rates and 5
// macros, 184 in all. A new kind of control must be added here to be included.
std::vector<BindableIds> BindableIds::all()
{
    std::vector<BindableIds> controls;

    for (int chain = 0; chain < Inlet::chainCount; ++chain)
    {
        for (int slot = 0; slot < Inlet::slotsPerChain; ++slot)
        {
            // The address is written chain first, though its tag puts the slot first.
            for (int slider = 0; slider < Inlet::slidersPerSlot; ++slider)
                controls.push_back (slotSlider ({ chain, slot }, slider));

            for (int button = 0; button < Inlet::buttonsPerSlot; ++button)
                controls.push_back (slotButton ({ chain, slot }, button));
        }

        // Calls the three static functions through pointers, which works because they share one
        // signature.
        for (const auto footerControl : { footerVolume, footerPan, footerMix })
            controls.push_back (footerControl (chain));
    }

    controls.push_back (chainMix());

    for (int lfo = 0; lfo < Inlet::lfoCount; ++lfo)
        controls.push_back (lfoRate (lfo));

    // The loop variable hides the function of the same name, hence the qualified call.
    for (int macro = 0; macro < Inlet::macroCount; ++macro)
        controls.push_back (BindableIds::macro (macro));

    return controls;
}

// Covers the LFO's plain controls; the rate, which can be modulated, comes from
// BindableIds::lfoRate. Each ID is built from the index alone, so the order of the members does
// not matter.
LfoIds::LfoIds (int lfo)
    : presetSelector (lfoTag (lfo) + Controls::presetSelectWord),
      snap (lfoTag (lfo) + Controls::snapWord),
      oneShot (lfoTag (lfo) + Controls::singleWord),
      direction (lfoTag (lfo) + Controls::directionWord),
      grid (lfoTag (lfo) + Controls::gridModeWord),
      tempoLock (lfoTag (lfo) + Controls::tempoLockWord),
      midiRetrigger (lfoTag (lfo) + Controls::midiRetriggerWord),
      tempoMode (lfoTag (lfo) + Meta::tempoModeWord),
      retrigger (lfoTag (lfo) + Controls::retriggerWord)
{
}
} // namespace Korvanth
