/*
 * Compares the current values with those seen last and calls back once if they differ, however
 * many changes came in between.
 */
#include "controls/ParameterWatcher.h"

namespace Korvanth
{
ParameterWatcher::ParameterWatcher (EditorContext& context, const std::vector<ParameterRef>& parameters,
                                    std::function<void()> callback)
    : Watcher (context),
      onChange (std::move (callback))
{
    for (const auto& parameter : parameters)
        watched.push_back ({ parameter, parameter.get() });
}

void ParameterWatcher::check()
{
    auto hasChanged = false;

    for (auto& [parameter, lastValue] : watched)
    {
        const auto value = parameter.get();
        // Uses |= and not a short-circuiting ||, so that each stored value is brought up to date;
        // one skipped here would cause a second callback at the next check.
        hasChanged |= std::exchange (lastValue, value) != value;
    }

    if (hasChanged)
        onChange();
}

RestoreWatcher::RestoreWatcher (EditorContext& context, std::function<void()> callback)
    : Watcher (context),
      state (context.state),
      lastCount (state.getRestoreCount()),
      onRestore (std::move (callback))
{
}

void RestoreWatcher::check()
{
    if (const auto count = state.getRestoreCount(); std::exchange (lastCount, count) != count)
        onRestore();
}
} // namespace Korvanth
