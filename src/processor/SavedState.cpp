#include "processor/SavedState.h"

#include "core/InletDefinitions.h"
#include "core/ParameterIds.h"
#include "core/PresetFolders.h"
#include "core/TextScanner.h"
#include "processor/PlainXml.h"

namespace Korvanth::SavedState
{
namespace
{
double toLegalValue (const juce::RangedAudioParameter& parameter, const juce::String& text)
{
    const auto& range = parameter.getNormalisableRange();

    if (const auto number = parseFiniteNumber (text.toRawUTF8()))
        return range.snapToLegalValue (static_cast<float> (std::clamp<double> (*number, range.start, range.end)));

    return parameter.convertFrom0to1 (parameter.getDefaultValue());
}

/** Copies the elements into a tree. A parameter that they lack takes its default; of two entries the last holds. */
juce::ValueTree toCompleteTree (juce::XmlElement& xml, const juce::AudioProcessor& processor)
{
    const auto& parameters = processor.getParameters();
    std::unordered_map<std::string_view, juce::String> texts (static_cast<size_t> (parameters.size()));

    for (auto* parameter : parameters)
        texts[static_cast<juce::RangedAudioParameter*> (parameter)->paramID.toRawUTF8()];

    juce::Array<juce::ValueTree> otherChildren;

    for (const auto* child : xml.getChildIterator())
    {
        if (const auto text = texts.find (child->getStringAttribute (ParameterState::idKey).toRawUTF8());
            text != texts.end())
            text->second = child->getStringAttribute (ParameterState::valueKey);
        else
            otherChildren.add (juce::ValueTree::fromXml (*child));
    }

    xml.deleteAllChildElements();
    auto tree = juce::ValueTree::fromXml (xml);

    for (auto* untyped : parameters)
    {
        const auto& parameter = *static_cast<juce::RangedAudioParameter*> (untyped);
        const auto value = toLegalValue (parameter, texts[parameter.paramID.toRawUTF8()]);
        tree.appendChild ({ ParameterState::parameterType,
                            { { ParameterState::idKey, parameter.paramID }, { ParameterState::valueKey, value } } },
                          nullptr);
    }

    for (const auto& child : otherChildren)
        tree.appendChild (child, nullptr);

    return tree;
}

/** The keys of the macros' labels, each the ID and the property of a child. */
const std::vector<juce::Identifier>& labelKeys()
{
    static const auto keys = []
    {
        std::vector<juce::Identifier> list;

        for (int macro = 0; macro < InletDefinitions::macroCount; ++macro)
            list.emplace_back (macroLabelKey (macro));

        return list;
    }();

    return keys;
}

/** Gives a property a text of at least so many characters, each written at its longest. */
void reserveText (juce::ValueTree& tree, const juce::Identifier& key, size_t characters)
{
    constexpr juce::juce_wchar longestWritten = 0x10ffff; // as "&#1114111;"

    if (static_cast<size_t> (tree[key].toString().length()) < characters)
        tree.setProperty (
            key,
            juce::String::repeatedString (juce::String::charToString (longestWritten), static_cast<int> (characters)),
            nullptr);
}

/** The tree with all that the editor and the preset manager may write into it, each value at its longest: its text
    must still be taken then, and fit into what a host hands back.
*/
juce::ValueTree withAllThatThePluginMayWrite (const juce::ValueTree& tree)
{
    static const auto switchKeys = []
    {
        std::vector<juce::Identifier> keys { InletDefinitions::presetChangeKey, InletDefinitions::showDropBoxKey };

        for (const auto& control : BindableIds::all())
            for (const auto& side : control.sides)
                keys.emplace_back (side.source + InletDefinitions::minimapSuffix);

        return keys;
    }();

    auto grown = tree.createCopy();

    // Numbers, which are reckoned at their longest.
    for (const auto& key : switchKeys)
        grown.setProperty (key, true, nullptr);

    auto size = grown.getOrCreateChildWithName (lastSizeType, nullptr);

    for (const auto& key : { widthKey, heightKey })
        size.setProperty (key, 0, nullptr);

    for (const auto& key : labelKeys())
    {
        auto label = grown.getChildWithProperty (ParameterState::idKey, key.toString());

        if (! label.isValid())
        {
            label = juce::ValueTree (ParameterState::parameterType, { { ParameterState::idKey, key.toString() } });
            grown.appendChild (label, nullptr);
        }

        reserveText (label, key, InletDefinitions::longestLabel);
    }

    auto preset = grown.getOrCreateChildWithName (presetStateType, nullptr);
    reserveText (preset, currentPresetKey, longestPresetName);
    return grown;
}
} // namespace

void writeBinary (const juce::ValueTree& tree, juce::MemoryBlock& destination)
{
    juce::AudioProcessor::copyXmlToBinary (*tree.createXml(), destination);
}

std::optional<juce::ValueTree> readBinary (const void* data, int sizeInBytes, const juce::AudioProcessor& processor)
{
    constexpr juce::uint32 magic = 0x21324356; // "VC2!"
    constexpr int headerSize = 8;

    const auto* bytes = static_cast<const char*> (data);

    if (bytes == nullptr || sizeInBytes <= headerSize || juce::ByteOrder::littleEndianInt (bytes) != magic)
        return std::nullopt;

    const auto length =
        std::min (sizeInBytes - headerSize, static_cast<int> (juce::ByteOrder::littleEndianInt (bytes + 4)));

    if (length <= 0 || static_cast<size_t> (length) > PresetFolders::largestText)
        return std::nullopt;

    // The text ends at its zero byte, as every string of JUCE's does. Whatever it holds, the reader checks.
    const auto* text = bytes + headerSize;
    return readXml ({ text, strnlen (text, static_cast<size_t> (length)) }, processor);
}

std::optional<juce::ValueTree> readXml (std::string_view text, const juce::AudioProcessor& processor)
{
    // The labels and the preset's name hold what the user typed.
    static const auto freeTexts = []
    {
        std::vector<FreeText> texts;

        for (const auto& key : labelKeys())
            texts.push_back ({ key, InletDefinitions::longestLabel });

        texts.push_back ({ currentPresetKey, longestPresetName });
        return texts;
    }();

    // The root's name is compared as it is written: JUCE's hasTagName ignores case.
    if (const auto xml = parsePlainXml (text, freeTexts);
        xml != nullptr && xml->getTagName() == ParameterState::treeType)
        if (auto tree = toCompleteTree (*xml, processor);
            fitsPlainXml (withAllThatThePluginMayWrite (tree), PresetFolders::largestText))
            return tree;

    // A text refused has put its names into JUCE's list already; no restore follows to sweep them.
    juce::StringPool::getGlobalPool().garbageCollect();
    return std::nullopt;
}
} // namespace Korvanth::SavedState
