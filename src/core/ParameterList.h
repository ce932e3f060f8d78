#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace Korvanth
{
/** Gathers the host parameters in the order in which they are added. */
class ParameterList
{
public:
    void addFloat (const juce::String& id, const juce::String& name, const juce::NormalisableRange<float>& range,
                   float defaultValue)
    {
        add<juce::AudioParameterFloat> (id, name, range, defaultValue);
    }

    void addInt (const juce::String& id, const juce::String& name, int maximum, int defaultValue)
    {
        add<juce::AudioParameterInt> (id, name, 0, maximum, defaultValue);
    }

    void addSwitch (const juce::String& id, const juce::String& name, bool isOnByDefault = false)
    {
        addInt (id, name, 1, isOnByDefault ? 1 : 0);
    }

    void addChoice (const juce::String& id, const juce::String& name, const juce::StringArray& choices,
                    int defaultIndex)
    {
        add<juce::AudioParameterChoice> (id, name, choices, defaultIndex);
    }

    juce::AudioProcessorValueTreeState::ParameterLayout toLayout() &&
    {
        return { parameters.begin(), parameters.end() };
    }

private:
    static constexpr int versionHint = 2;

    template <typename Parameter, typename... Arguments>
    void add (const juce::String& id, const Arguments&... arguments)
    {
        parameters.push_back (std::make_unique<Parameter> (juce::ParameterID (id, versionHint), arguments...));
    }

    // A layout moves all that it holds with every addition, so it is given the thousands of parameters at once.
    std::vector<std::unique_ptr<juce::RangedAudioParameter>> parameters;
};
} // namespace Korvanth
