#pragma once

#include <juce_core/juce_core.h>

namespace Korvanth::Testing
{
/** While one lives, the user's home is an empty temporary folder, so that no real preset is read or written. */
class Sandbox
{
public:
    Sandbox();
    ~Sandbox();

    const juce::File home;

private:
    juce::String previousHome;

    JUCE_DECLARE_NON_COPYABLE (Sandbox)
};
} // namespace Korvanth::Testing
