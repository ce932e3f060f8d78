#pragma once

#include "core/ParameterState.h"
#include "core/PresetFolders.h"

namespace Korvanth::Service
{
/** Saves the plug-in's whole state to a file and loads it again. Message thread only. */
class PresetManager : public PresetFolders
{
public:
    static constexpr auto extension = "rvl";

    PresetManager (const juce::AudioProcessor& owner, ParameterState& parameterState);

    /** True if the file was written; only then does its name become the current one. */
    [[nodiscard]] bool savePreset (const juce::File& file);

    /** True if a sound file of that name was found. Otherwise the state and the current name stay as they are. */
    bool loadPreset (const juce::String& name) { return loadPreset (name, findPresetFiles()); }

    /** The same, with the files that one search found, for a step that may try many names. */
    bool loadPreset (const juce::String& name, const Files& files);

    /** The preset last saved or loaded, which is part of the saved state; empty if there is none. */
    juce::String getCurrentPreset() const;

private:
    bool belongsInPreset (const juce::ValueTree& child) const;

    const juce::AudioProcessor& processor;
    ParameterState& state;
};
} // namespace Korvanth::Service
