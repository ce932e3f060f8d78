#pragma once

#include "controls/HelpMessage.h"

namespace Korvanth
{
/** The wordmark. Its help text is the version. */
class LogoContainer final : public juce::Component, private HelpMessage
{
public:
    explicit LogoContainer (EditorContext& context);

    void paint (juce::Graphics& g) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override { clearHelpLine(); }

private:
    const juce::Image logo;
};
} // namespace Korvanth
