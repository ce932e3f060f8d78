#pragma once

#include "core/ParameterState.h"
#include "core/Relaxed.h"

namespace Korvanth
{
/** Tells the blocks in which a patch is taken up at once, since nothing has been heard to fade out or to glide from. */
class StartDetector
{
public:
    struct Verdict
    {
        /** The first block after a prepare, or after a restore that did not come while the host played. */
        bool isNewPatch;

        /** Such a block, and a restore brought its patch: not a prepare alone. */
        bool isRestoredPatch;

        /** Such a block, or the first after it in which the host plays. */
        bool isStart;

        /** The host played in the last block, and does in this one. */
        bool keepsPlaying;
    };

    void prepare() noexcept { isLoading = true; }

    /** Any thread. For a host that sends no blocks while it is stopped. */
    void noteStop() noexcept { wasPlaying = false; }

    /** Call once a block, before any parameter is read. */
    Verdict examineBlock (const ParameterState& state, bool isPlaying) noexcept;

private:
    int restoreCount = 0;
    bool isLoading = true, hasBeenHeard = false;
    Relaxed<bool> wasPlaying;
};
} // namespace Korvanth
