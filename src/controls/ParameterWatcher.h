#pragma once

#include "controls/EditorContext.h"

namespace Korvanth
{
/** Calls back on the message thread when any of some parameters has changed, whoever changed it.

    It does not call back for the values that it starts with. After an edit that should show at once, call check.
*/
class ParameterWatcher final : public EditorContext::Watcher
{
public:
    ParameterWatcher (EditorContext& context, const std::vector<ParameterRef>& parameters,
                      std::function<void()> callback);

    void check() override;

private:
    struct Watched
    {
        ParameterRef parameter;
        float lastValue;
    };

    std::vector<Watched> watched;
    std::function<void()> onChange;
};

/** Calls back on the message thread after a restored state or a preset has put all its values in place. */
class RestoreWatcher final : public EditorContext::Watcher
{
public:
    RestoreWatcher (EditorContext& context, std::function<void()> callback);

    void check() override;

private:
    const ParameterState& state;
    int lastCount;
    std::function<void()> onRestore;
};
} // namespace Korvanth
