/*
 * Writes the parameter state to preset files and brings it back. Saving takes a snapshot, prunes
 * the children that a load can fill in with defaults, and writes the rest as XML. Loading has
 * SavedState build a complete tree, puts the present window size and the preset's name into it,
 * and only then hands it to the shared ParameterState. A failed read or write returns before that
 * state is changed.
 */
#include "processor/PresetManager.h"

#include "core/InletDefinitions.h"
#include "core/InletMETADefinitions.h"
#include "processor/SavedState.h"

namespace Korvanth::Service
{
namespace
{
using Meta = InletMETADefinitions;

constexpr auto nodeDefault = 1.0f;
constexpr auto nearNodeDefault = 0.98f;
constexpr auto leastActive = 0.1f;

void setCurrentPreset (juce::ValueTree& tree, const juce::String& name)
{
    tree.getOrCreateChildWithName (SavedState::presetStateType, nullptr)
        .setProperty (SavedState::currentPresetKey, name, nullptr);
}
} // namespace

// Natural order puts "Pad 2" before "Pad 10".
PresetManager::PresetManager (const juce::AudioProcessor& owner, ParameterState& parameterState)
    : PresetFolders ("PluginPresets", extension, [] (juce::StringArray& names) { names.sortNatural(); }),
      processor (owner),
      state (parameterState)
{
    state.withTree ([] (juce::ValueTree& tree)
                    { tree.getOrCreateChildWithName (SavedState::presetStateType, nullptr); });
}

bool PresetManager::savePreset (const juce::File& file)
{
    auto preset = state.snapshot();

    // Runs backwards, since removing a child moves the later ones down by one index.
    for (auto i = preset.getNumChildren(); --i >= 0;)
        if (! belongsInPreset (preset.getChild (i)))
            preset.removeChild (i, nullptr);

    if (! writePreset (file, preset.toXmlString()))
        return false;

    state.withTree ([&] (juce::ValueTree& tree) { setCurrentPreset (tree, nameOf (file)); });
    return true;
}

bool PresetManager::loadPreset (const juce::String& name, const Files& files)
{
    auto tree = SavedState::readXml (readPreset (files, name).toRawUTF8(), processor);

    if (! tree.has_value())
        return false;

    // The window's size is no part of a preset, and outlasts it.
    const auto size = state.withTree ([] (const juce::ValueTree& present)
                                      { return present.getChildWithName (SavedState::lastSizeType).createCopy(); });

    // Only the size: what else the child holds came with another text, and was counted as part of that one.
    if (size.isValid())
    {
        auto target = tree->getOrCreateChildWithName (SavedState::lastSizeType, nullptr);
        target.removeAllProperties (nullptr);

        // A size that came from XML is held as text; the cast makes it a number, the form for
        // which readXml has reckoned room.
        for (const auto& key : { SavedState::widthKey, SavedState::heightKey })
            if (size.hasProperty (key))
                target.setProperty (key, static_cast<int> (size[key]), nullptr);
    }

    // Set before the restore, so that the name arrives with its patch and replaces any name the
    // text carried.
    setCurrentPreset (*tree, name);
    state.restore (*tree);
    return true;
}

juce::String PresetManager::getCurrentPreset() const
{
    return state.withTree (
        [] (const juce::ValueTree& tree)
        { return tree.getChildWithName (SavedState::presetStateType)[SavedState::currentPresetKey].toString(); });
}

// Most of the parameters are nodes that are not in use. They are left out, and come back at their defaults.
bool PresetManager::belongsInPreset (const juce::ValueTree& child) const
{
    const auto id = child[ParameterState::idKey].toString();

    // Children without a value stay only if they are macro labels, which drops the window size and
    // the current name.
    if (! child.hasProperty (ParameterState::valueKey))
        return child.hasType (ParameterState::parameterType) && id.endsWith (InletDefinitions::macroLabelSuffix);

    const auto value = static_cast<float> (child[ParameterState::valueKey]);
    // For "a_.b" this is 2, so the word is ".b" and the prefix "a_"; without "_." it is 0, and the
    // word is the whole ID.
    const auto nodeTagEnd = id.lastIndexOf ("_.") + 1;
    const auto word = id.substring (nodeTagEnd);

    if (word == Meta::nodeActiveWord)
        return value >= leastActive;

    if (word != Meta::nodeXWord && word != Meta::nodeYWord && word != Meta::nodeBendWord)
        return ! id.contains (Meta::addButtonWord);

    // 0.5 is kept and 1.0 left out; 0.99 is kept only if its node is active.
    if (value <= nearNodeDefault || value == nodeDefault)
        return value != nodeDefault;

    const auto* active = state.getParameter (id.substring (0, nodeTagEnd) + Meta::nodeActiveWord);
    return active != nullptr && active->getValue() >= leastActive;
}
} // namespace Korvanth::Service
