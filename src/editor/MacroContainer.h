#pragma once

#include "graphs/MacroRackComponent.h"

namespace Korvanth
{
/** The band under the header, which holds the macro rack. */
class MacroContainer final : public juce::Component
{
public:
    explicit MacroContainer (EditorContext& context) : rack (context) { addAndMakeVisible (rack); }

    void paint (juce::Graphics& g) override;
    void resized() override { rack.setBounds (getLocalBounds()); }

private:
    MacroRackComponent rack;
};
} // namespace Korvanth
