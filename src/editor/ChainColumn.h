#pragma once

#include "slots/ListBoxMasterComponent.h"

namespace Korvanth
{
/** A side of the window, which holds one chain's slot list. */
class ChainColumn final : public juce::Component
{
public:
    ChainColumn (EditorContext& context, int chain) : list (context, chain) { addAndMakeVisible (list); }

    void paint (juce::Graphics& g) override;
    void resized() override { list.setBounds (getLocalBounds()); }

private:
    ListBoxMasterComponent list;
};

using Controller01Component = ChainColumn;
using Controller02Component = ChainColumn;
} // namespace Korvanth
