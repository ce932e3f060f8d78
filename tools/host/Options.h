#pragma once

#include <juce_core/juce_core.h>

namespace Korvanth::Host
{
/** What the command line asks for. */
struct Options
{
    /** Throws a Failure at the first argument that makes no sense. */
    static Options parse (const juce::StringArray& arguments);

    static const char* const usage;

    std::optional<juce::File> input, output, preset, screenshot;
    double bpm = 120.0;
    bool wantsHelp = false;
};
} // namespace Korvanth::Host
