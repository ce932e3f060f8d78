#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

namespace Korvanth::Host
{
/** Ends the run with one line for the user. */
struct Failure : std::runtime_error
{
    explicit Failure (const juce::String& message) : runtime_error (message.toStdString()) {}

    Failure (const juce::File& file, const juce::String& problem) : Failure (file.getFullPathName() + ": " + problem) {}
};
} // namespace Korvanth::Host
