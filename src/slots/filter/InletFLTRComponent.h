#pragma once

#include "slots/InletPage.h"

namespace Korvanth
{
/** The filter's page. */
class InletFLTRComponent final : public InletPage
{
public:
    InletFLTRComponent (EditorContext& context, SlotAddress slot, SharedControls& sharedControls);
};
} // namespace Korvanth
