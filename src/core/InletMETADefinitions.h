/*
 * Holds the fixed words that ID-building code joins to a chain, slot, node or footer tag.
 * BindableWords groups the five words of one modulatable control, so that a single function can
 * compose the IDs of any of them. The words carry no separators of their own, so both spelling and
 * dots count.
 */
#pragma once

#include <array>

namespace Korvanth
{
/** The last parts of a modulatable control's five IDs. Each pair is left, right. */
struct BindableWords
{
    // The words are pointers and are not copied, so they must point to text that outlives them, as
    // string literals do.
    const char* value;
    std::array<const char*, 2> amounts;
    std::array<const char*, 2> sources;
};

/** The ID words of the curves' nodes, the chains, the footers, the chain mix and the header. */
struct InletMETADefinitions
{
    static constexpr auto graphViewId = "G.SCT";
    static constexpr auto masterVolumeId = "A.HDR.VLM";

    // Follows a curve's tag and a node's tag: "G_0P03_.X" is the X of node 3 of LFO 0.
    static constexpr auto nodeXWord = ".X";
    static constexpr auto nodeYWord = ".Y";
    static constexpr auto nodeBendWord = ".ZY";
    static constexpr auto nodeActiveWord = ".Act";
    static constexpr auto tempoModeWord = "G.RTE";

    // Follows the chain's tag alone, as in "C0_LSTBX.COUNT", while the effect kind follows slot
    // and chain: "I3_C1_IN.CHCES".
    static constexpr auto slotCountWord = "LSTBX.COUNT";
    static constexpr auto addButtonWord = "FTR.ADD.BTN";
    static constexpr auto minimisedWord = "IN.MINI";
    static constexpr auto effectKindWord = "IN.CHCES";

    static constexpr auto footerTag = "F";
    // With the tag and chain 0 the value's ID is "FC0_IN.FTR.MIX".
    static constexpr BindableWords footerMixWords { "IN.FTR.MIX",
                                                    { "IN.FTR.M.AMT.L", "IN.FTR.M.AMT.R" },
                                                    { "IN.FTR.M.ID.L", "IN.FTR.M.ID.R" } };
    static constexpr BindableWords footerVolumeWords { "IN.FTR.VLME",
                                                       { "IN.FTR.V.AMT.L", "IN.FTR.V.AMT.R" },
                                                       { "IN.FTR.V.ID.L", "IN.FTR.V.ID.R" } };
    static constexpr BindableWords footerPanWords { "IN.FTR.PAN",
                                                    { "IN.FTR.P.AMT.L", "IN.FTR.P.AMT.R" },
                                                    { "IN.FTR.P.ID.L", "IN.FTR.P.ID.R" } };

    static constexpr auto mixerTag = "U";
    static constexpr auto mixerId = "CUID";
    // The value's word begins the other four, so compare whole IDs and not beginnings.
    static constexpr BindableWords chainMixWords { "A.FTR.M",
                                                   { "A.FTR.M.AMT.L", "A.FTR.M.AMT.R" },
                                                   { "A.FTR.M.ID.L", "A.FTR.M.ID.R" } };
};
} // namespace Korvanth
