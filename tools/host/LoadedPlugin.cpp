/*
 * Loads the VST3 module from its place relative to the program, and moves patches in and out of
 * it. A state has two layers: an XML envelope from JUCE's hosting code, and within it, as Base64
 * text, the plug-in's own block. saveState() and restoreState() take the envelope off and put it
 * on, so that the other functions deal with the inner block alone. restorePreset() combines them
 * to learn whether the plug-in took a state.
 */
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

// The child of the plug-in's tree that names the preset last loaded.
constexpr auto presetStateTag = "preset_state";
constexpr auto currentPresetKey = "CurrentPreset";

std::unique_ptr<juce::XmlElement> treeIn (const juce::MemoryBlock& state)
{
    return juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize()));
}

// Empty if the state cannot be read as a tree, or if its tree names no preset.
juce::String currentPresetIn (const juce::MemoryBlock& state)
{
    const auto tree = treeIn (state);
    const auto* child = tree != nullptr ? tree->getChildByName (presetStateTag) : nullptr;
    return child != nullptr ? child->getStringAttribute (currentPresetKey) : juce::String();
}

juce::MemoryBlock withCurrentPreset (const juce::MemoryBlock& state, const juce::String& name)
{
    const auto tree = treeIn (state);
    juce::MemoryBlock changed;

    if (tree != nullptr)
    {
        auto* child = tree->getChildByName (presetStateTag);
        (child != nullptr ? child : tree->createNewChildElement (presetStateTag))
            ->setAttribute (currentPresetKey, name);
        juce::AudioProcessor::copyXmlToBinary (*tree, changed);
    }

    return changed;
}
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
    // MemoryBlock's own variant of Base64, which begins with the size and a dot. Standard Base64
    // would not be read back by fromBase64Encoding().
    envelope.createNewChildElement (componentTag)->addTextElement (state.toBase64Encoding());

    juce::MemoryBlock data;
    juce::AudioProcessor::copyXmlToBinary (envelope, data);
    instance->setStateInformation (data.getData(), static_cast<int> (data.getSize()));
}

bool LoadedPlugin::restorePreset (std::string_view text)
{
    // Nothing tells a host that the plug-in refused a state, which leaves the patch as it was. So the patch gets a mark
    // of the host's own first, which only a state taken replaces.
    const auto mark = juce::Uuid().toString();
    // A fresh UUID differs from any preset's name. Comparing the names before and after would not
    // do, since loading the same preset twice leaves the name as it was.
    restoreState (withCurrentPreset (saveState(), mark));
    restoreState (asState (text));
    // An empty name differs from the mark as well, so a preset that names none still counts as
    // taken.
    return currentPresetIn (saveState()) != mark;
}

void LoadedPlugin::loadDemoPatch()
{
    if (! restorePreset ({ DemoPatch::Demo_rvl, static_cast<size_t> (DemoPatch::Demo_rvlSize) }))
        throw Failure ("the plug-in refuses the demonstration patch");
}

juce::MemoryBlock asState (std::string_view text)
{
    juce::MemoryOutputStream state;
    // The form that JUCE's getXmlFromBinary() reads. The length is in bytes, low byte first, and
    // leaves out the closing zero: the text "abc" gives 4 + 4 + 3 + 1 = 12 bytes with a length of
    // 3.
    state.write ("VC2!", 4);
    state.writeInt (static_cast<int> (text.size()));
    state.write (text.data(), text.size());
    state.writeByte (0);
    return state.getMemoryBlock();
}
} // namespace Korvanth::Host
