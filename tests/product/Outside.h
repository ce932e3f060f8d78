#pragma once

#include "host/LoadedPlugin.h"

namespace Korvanth::Testing
{
/** How a program ended, and all that it printed. */
struct Outcome
{
    /** -1 after a crash. */
    int exitCode = -1;
    juce::String output;
};

/** Runs a program in the test's home folder, without a display. */
Outcome runProgram (const juce::StringArray& command);

/** Runs the stand-in host in that way. */
Outcome runHost (juce::StringArray arguments);

juce::File homeFile (const juce::String& name);

/** Where the editor, at the size that it opens at, shows the first macro's label. */
inline const juce::Rectangle<int> firstMacroLabel { 208, 42, 74, 14 };

/** A file of the repository. */
juce::File projectFile (const juce::String& path);

struct Recording
{
    /** Empty if the file holds no audio. */
    static Recording read (const juce::File& file);
    void write (const juce::File& file) const;

    juce::AudioBuffer<float> audio;
    double sampleRate = 0.0;
};

/** The largest difference between two samples. Infinite for different sizes, or if one is no number. */
float largestDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b);

/** The tree in a state that the plug-in saved. */
juce::ValueTree treeOf (const juce::MemoryBlock& state);

/** The values of the parameter entries in a state that the plug-in saved, in their order. */
std::vector<float> valuesIn (const juce::MemoryBlock& state);

/** Those of the state that the plug-in saves now: after a restore, in the order of its layout. */
std::vector<float> allValues (const Host::LoadedPlugin& plugin);

/** Sets every parameter to a value drawn from the seed, and passes the values to the processor with a block. */
void setAtRandom (Host::LoadedPlugin& plugin, juce::int64 seed);
} // namespace Korvanth::Testing
