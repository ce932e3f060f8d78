#pragma once

#include <functional>

namespace Korvanth::Testing
{
/** How often a function opens a folder to read what it holds, on this thread. */
int countFolderReads (const std::function<void()>& function);
} // namespace Korvanth::Testing
