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

    /** Hands a preset's text to the plug-in as a project's state, in the plug-in's own form, so that the plug-in reads
        it as it reads a preset. False if the plug-in refused it, and kept the patch that it had.
    */
    [[nodiscard]] bool restorePreset (std::string_view text);

    /** Throws a Failure if the plug-in refuses it. */
    void loadDemoPatch();

private:
    std::unique_ptr<juce::AudioPluginInstance> instance;
};

/** The plug-in's own part of a state, as the module saves it: "VC2!", the text's length, the text and a zero byte. */
juce::MemoryBlock asState (std::string_view text);
} // namespace Korvanth::Host
