#pragma once

#include "controls/EditorContext.h"

namespace Korvanth
{
/** The help line: shows what a HelpMessage has last posted. */
class HelpComponent final : public juce::Component, private EditorContext::Watcher
{
public:
    explicit HelpComponent (EditorContext& context);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void check() override;

    const ModulationContext& source;
    juce::Label label;
};
} // namespace Korvanth
