#pragma once

#include "slots/InletPage.h"

namespace Korvanth
{
/** The page of the phasers, combs and flangers. */
class InletFLNGComponent final : public InletPage
{
public:
    InletFLNGComponent (EditorContext& context, SlotAddress slot, SharedControls& sharedControls);
};
} // namespace Korvanth
