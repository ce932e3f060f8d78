#pragma once

#include "controls/EditorContext.h"

namespace Korvanth
{
/** The band under the header, which holds the macro rack. */
class MacroContainer final : public juce::Component
{
public:
    explicit MacroContainer (EditorContext&) {}

    void paint (juce::Graphics& g) override;
};
} // namespace Korvanth
