/*
 * Counts the folders opened on each thread by defining an opendir that raises a thread-local
 * counter and passes the call on.
 */
#include "support/FolderReads.h"

#include <dirent.h>
#include <dlfcn.h>

namespace
{
thread_local int folderReadCount = 0;
} // namespace

// NOLINTBEGIN: this name is the C library's
extern "C" __attribute__ ((visibility ("default"))) DIR* opendir (const char* path)
{
    // RTLD_NEXT looks past this definition; finding itself again, it would recurse without end.
    static const auto open = reinterpret_cast<DIR* (*) (const char*)> (dlsym (RTLD_NEXT, "opendir"));
    ++folderReadCount;
    return open (path);
}
// NOLINTEND

int Korvanth::Testing::countFolderReads (const std::function<void()>& function)
{
    const auto before = folderReadCount;
    function();
    return folderReadCount - before;
}
