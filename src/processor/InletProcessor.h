/*
 * Holds one effect slot with an engine of every kind, and a table that leads from a kind to its
 * engine. Audio goes through the engine of effectKind alone, which settle and updateParameters
 * take from the parameter. prepare has to come before either of them, as it finds that parameter
 * and readies the engines.
 */
#pragma once

#include "engines/bitcrush/InletBitcrushEngine.h"
#include "engines/delay/InletTIMEEngine.h"
#include "engines/filter/InletFLTREngine.h"
#include "engines/flanger/InletFLNGREngine.h"
#include "engines/reverb/InletVERBEngine.h"
#include "engines/saturator/InletSaturatorEngine.h"
#include "engines/utility/InletUTILITYEngine.h"

namespace Korvanth
{
/** One effect slot: eight controls, an engine of every kind, and the choice of which one plays. */
class InletProcessor
{
public:
    explicit InletProcessor (SlotAddress slotAddress) : address (slotAddress) {}

    void addParameters (ParameterList& list) const;
    void prepare (ParameterState& state, const juce::dsp::ProcessSpec& spec);

    /** Takes up the selected kind at once, and has every engine start afresh. */
    void settle() noexcept;

    void updateParameters (const Transport& transport, ModulationContext& context) noexcept;
    // A new choice in the parameter is not heard until updateParameters or settle has taken it up.
    void process (StereoBlock block) noexcept { engineOf (effectKind).process (block); }

private:
    // The kind's numeric value is the index, so it has to lie within the table.
    EffectEngine& engineOf (EffectKind kind) const noexcept { return *engines[static_cast<size_t> (kind)]; }
    EffectKind selectedKind() const noexcept { return static_cast<EffectKind> (effectKindValue.getInt()); }

    // Members are initialised in the order of their declaration, so the address has to stay above
    // the controls, and both above the engines that are built from them.
    SlotAddress address;
    ParameterRef effectKindValue;
    EffectKind effectKind = EffectKind::filter;

    SlotControls controls { address };
    InletFLTREngine filter { address, controls };
    InletFLNGREngine flanger { address, controls };
    InletSaturatorEngine saturator { address, controls };
    InletBitcrushEngine bitcrush { address, controls };
    InletTIMEEngine delay { address, controls };
    InletVERBEngine reverb { address, controls };
    InletUTILITYEngine utility { address, controls };

    // The order has to be that of the enum's values, not that of the parameter layout, which puts
    // the utility before the reverb. The pointers lead to this object's own members, so a slot has
    // to stay where it was built: a copied table would still lead to the first slot's engines.
    const std::array<EffectEngine*, allEffectKinds.size()> engines { &filter, &flanger, &saturator, &bitcrush,
                                                                     &delay,  &reverb,  &utility };
};
} // namespace Korvanth
