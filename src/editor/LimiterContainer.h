#pragma once

#include "controls/ParameterWatcher.h"

namespace Korvanth
{
/** The lamp that shows a red "L" while the limiter is on. */
class LimiterContainer final : public juce::Component
{
public:
    explicit LimiterContainer (EditorContext& context);

    void paint (juce::Graphics& g) override;

private:
    const ParameterRef limiter;
    ParameterWatcher watcher;
};
} // namespace Korvanth
