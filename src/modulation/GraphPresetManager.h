#pragma once

#include "core/InletDefinitions.h"
#include "core/ParameterState.h"
#include "core/PresetFolders.h"

namespace Korvanth
{
/** Saves one LFO's curve to a file and loads it again. Message thread only. */
class GraphPresetManager : public PresetFolders
{
public:
    static constexpr auto extension = "grph";

    GraphPresetManager (ParameterState& parameterState, int lfoIndex);

    /** True if the file was written; only then does its name become the current one. */
    [[nodiscard]] bool savePreset (const juce::File& file);

    /** True if a sound file of that name was found. Otherwise the curve and the current name stay as they are. */
    bool loadPreset (const juce::String& name);

    /** The preset last saved or loaded. It is not part of the saved state. */
    const juce::String& getCurrentPreset() const noexcept { return currentPreset; }
    void setCurrentPreset (const juce::String& name) { currentPreset = name; }

    /** The current preset's place in getAllPresets, or -1. */
    int indexOfCurrentPreset() const { return getAllPresets().indexOf (currentPreset); }

private:
    juce::String serialiseGraph() const;
    juce::String formatPointEntry (int node) const;

    ParameterState& state;
    int lfo;
    juce::String currentPreset = "Default";
};

using GraphPresetManagers = std::array<GraphPresetManager, InletDefinitions::lfoCount>;
} // namespace Korvanth
