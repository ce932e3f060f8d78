#pragma once

#include "slots/InletPage.h"

namespace Korvanth
{
/** The page of the decimators. */
class InletBITCRUSHComponent final : public InletPage
{
public:
    InletBITCRUSHComponent (EditorContext& context, SlotAddress slot, SharedControls& sharedControls);
};
} // namespace Korvanth
