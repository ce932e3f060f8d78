#pragma once

#include <functional>

namespace Korvanth::Testing
{
/** How often a function goes to the heap on this thread, counted at the level of malloc. */
int countAllocations (const std::function<void()>& function);
} // namespace Korvanth::Testing
