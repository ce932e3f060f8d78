#pragma once

#include "support/Rig.h"

namespace Korvanth::Testing
{
/** Gives each LFO a bent triangle and a rate of its own. */
inline void drawAllLfos (Rig& rig)
{
    for (int lfo = 0; lfo < InletDefinitions::lfoCount; ++lfo)
    {
        rig.draw (CurveIds::lfo (lfo), { { 0.0f, 1.0f }, { 0.5f, 0.0f, 0.7f }, { 1.0f, 1.0f, 0.3f } });
        rig.set (BindableIds::lfoRate (lfo).value, 0.2f + 0.04f * static_cast<float> (lfo));
    }
}

/** Twenty slots that take the seven kinds in turn, the first control of each bound to an LFO, both chains heard. */
inline void loadFullPatch (Rig& rig)
{
    drawAllLfos (rig);
    rig.set (BindableIds::chainMix().value, 0.5f);

    for (int i = 0; i < InletDefinitions::chainCount * InletDefinitions::slotsPerChain; ++i)
    {
        const SlotAddress slot { i / InletDefinitions::slotsPerChain, i % InletDefinitions::slotsPerChain };
        const auto kind = allEffectKinds[static_cast<size_t> (i) % allEffectKinds.size()];

        rig.setEffect (slot, kind, EffectDescription::of (kind).defaultVariant);
        rig.bind (BindableIds::slotSlider (slot, 0).sides[BindableIds::left], i % InletDefinitions::lfoCount, -0.3f);
    }
}
} // namespace Korvanth::Testing
