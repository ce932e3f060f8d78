#pragma once

#include "slots/InletPage.h"

namespace Korvanth
{
/** The reverb's page. */
class InletVERBComponent final : public InletPage
{
public:
    InletVERBComponent (EditorContext& context, SlotAddress slot, SharedControls& sharedControls);
};
} // namespace Korvanth
