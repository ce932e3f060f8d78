#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace Korvanth::Host
{
/** One instance from the built VST3 module, made through the module's factory. */
class LoadedPlugin
{
public:
    /** Throws a Failure if the module does not load. */
    LoadedPlugin();

    static juce::File bundle();

    juce::AudioPluginInstance* operator->() const noexcept { return instance.get(); }

    /** The plug-in's own state: the bytes that a workstation keeps in its project. */
    juce::MemoryBlock saveState() const;
    void restoreState (const juce::MemoryBlock& state);

    /** Hands a preset to the plug-in as a project's state. Throws a Failure if the file holds none. */
    void loadPreset (const juce::File& file);
    void loadDemoPatch();

private:
    void restoreTree (const juce::XmlElement& tree);

    std::unique_ptr<juce::AudioPluginInstance> instance;
};
} // namespace Korvanth::Host
