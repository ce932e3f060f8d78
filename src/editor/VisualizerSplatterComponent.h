#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Korvanth
{
/** The still picture behind the chain mix: a funnel under the title "MIXER". */
class VisualizerSplatterComponent final : public juce::Component
{
public:
    void paint (juce::Graphics& g) override;

private:
    void paintFunnel (juce::Graphics& g) const;
};
} // namespace Korvanth
