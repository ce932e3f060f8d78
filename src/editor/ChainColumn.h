#pragma once

#include "controls/EditorContext.h"

namespace Korvanth
{
/** A side of the window, which holds one chain's slot list. */
class ChainColumn final : public juce::Component
{
public:
    ChainColumn (EditorContext&, int /*chain*/) {}

    void paint (juce::Graphics& g) override;
};

using Controller01Component = ChainColumn;
using Controller02Component = ChainColumn;
} // namespace Korvanth
