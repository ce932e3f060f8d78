#pragma once

#include "editor/HelpComponent.h"

namespace Korvanth
{
/** The foot of the window: the help line and the maker's name. */
class FooterContainerComponent final : public juce::Component
{
public:
    explicit FooterContainerComponent (EditorContext& context);

    void paint (juce::Graphics& g) override;
    void resized() override { help.setBounds (getLocalBounds()); }

private:
    HelpComponent help;
};
} // namespace Korvanth
