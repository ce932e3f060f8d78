#include "host/LoadedPlugin.h"

#include "host/Failure.h"

#include <DemoPatch.h>

namespace Korvanth::Host
{
namespace
{
// JUCE's hosting code keeps a VST3 component's state in an XML envelope.
constexpr auto envelopeTag = "VST3PluginState";
constexpr auto componentTag = "IComponent";
} // namespace

LoadedPlugin::LoadedPlugin()
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, bundle().getFullPathName());

    if (descriptions.size() != 1)
        throw Failure (bundle(), "not a VST3 module with one plug-in");

    juce::String error;
    instance = format.createInstanceFromDescription (*descriptions[0], 48000.0, 512, error);

    if (instance == nullptr)
        throw Failure (bundle(), error);
}

juce::File LoadedPlugin::bundle()
{
    return juce::File::getSpecialLocation (juce::File::currentExecutableFile)
        .getSiblingFile (VELLICOR_BUNDLE_FROM_PROGRAM);
}

juce::MemoryBlock LoadedPlugin::saveState() const
{
    juce::MemoryBlock data, state;
    instance->getStateInformation (data);

    const auto envelope = juce::AudioProcessor::getXmlFromBinary (data.getData(), static_cast<int> (data.getSize()));
    state.fromBase64Encoding (envelope->getChildElementAllSubText (componentTag, {}));
    return state;
}

void LoadedPlugin::restoreState (const juce::MemoryBlock& state)
{
    juce::XmlElement envelope (envelopeTag);
    envelope.createNewChildElement (componentTag)->addTextElement (state.toBase64Encoding());

    juce::MemoryBlock data;
    juce::AudioProcessor::copyXmlToBinary (envelope, data);
    instance->setStateInformation (data.getData(), static_cast<int> (data.getSize()));
}

void LoadedPlugin::loadPreset (const juce::File& file)
{
    if (! file.existsAsFile())
        throw Failure (file, "no such file");

    const auto tree = juce::parseXMLIfTagMatches (file, "valuetree");

    if (tree == nullptr)
        throw Failure (file, "cannot be read as a preset");

    restoreTree (*tree);
}

void LoadedPlugin::loadDemoPatch()
{
    restoreTree (*juce::parseXML (juce::String::fromUTF8 (DemoPatch::Demo_rvl, DemoPatch::Demo_rvlSize)));
}

void LoadedPlugin::restoreTree (const juce::XmlElement& tree)
{
    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (tree, state);
    restoreState (state);
}
} // namespace Korvanth::Host
