#pragma once

#include "core/ParameterIds.h"
#include "core/ParameterState.h"

/*  Moving a slot takes along its effect, that effect's variant, its minimised state, and its controls' values, sources,
    amounts and shaping curves. The variants stored for the other effects stay behind. Each call is one edit, or part of
    the one that is open.
*/
namespace Korvanth
{
void swapInlets (ParameterState& state, SlotAddress a, SlotAddress b);
} // namespace Korvanth
