#pragma once

#include <juce_core/juce_core.h>

namespace Korvanth::Testing
{
/** A state that a host might restore after a project was damaged, and what the restore must leave. */
struct DamagedState
{
    enum class Expected
    {
        kept,     // the patch that was there before
        restored, // the saved patch, since its own bytes are intact
        keptOrRestored,
        anyPatch, // the plug-in's own part is damaged, and may still read as another patch
    };

    /** Where random damage falls: in the last 64 bytes, which hold the wrapper's part, or anywhere. */
    enum class Where
    {
        tail,
        anywhere,
    };

    juce::String description;
    juce::MemoryBlock bytes;
    Expected expected;
};

/** Damaged copies of a state that the module saved: JUCE's VST3 wrapper appends a part of its own to it. */
std::vector<DamagedState> damagedByHand (const juce::MemoryBlock& saved);

/** One to three random changes each. The seed is in each description. */
std::vector<DamagedState> damagedAtRandom (const juce::MemoryBlock& saved, DamagedState::Where where, int count,
                                           juce::int64 seed);
} // namespace Korvanth::Testing
