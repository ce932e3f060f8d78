#include "processor/StartDetector.h"

namespace Korvanth
{
StartDetector::Verdict StartDetector::examineBlock (const ParameterState& state, bool isPlaying) noexcept
{
    const auto keepsPlaying = wasPlaying && isPlaying;
    const auto isRestored = state.hasRestoredSince (std::exchange (restoreCount, state.getRestoreCount()));
    const auto isNewPatch = isLoading || (isRestored && ! keepsPlaying);
    const auto isStart = isNewPatch || (isPlaying && ! hasBeenHeard);

    // A restore lasts for several blocks, and the host may begin to play before its end.
    isLoading = isNewPatch && state.hasRestoredSince (restoreCount);
    wasPlaying = isPlaying;

    if (isStart)
        hasBeenHeard = isPlaying;

    return { isNewPatch, isNewPatch && isRestored, isStart, keepsPlaying };
}
} // namespace Korvanth
