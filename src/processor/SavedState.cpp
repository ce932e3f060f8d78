#include "processor/SavedState.h"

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

    if (length <= 0 || ! juce::CharPointer_UTF8::isValidString (bytes + headerSize, length))
        return std::nullopt;

    return readXml (juce::String::fromUTF8 (bytes + headerSize, length), processor);
}

std::optional<juce::ValueTree> readXml (const juce::String& text, const juce::AudioProcessor& processor)
{
    if (const auto xml = parsePlainXml (text); xml != nullptr && xml->hasTagName (ParameterState::treeType))
        return toCompleteTree (*xml, processor);

    // A text refused for its root has put its names into JUCE's list already; no restore follows to sweep them.
    juce::StringPool::getGlobalPool().garbageCollect();
    return std::nullopt;
}
} // namespace Korvanth::SavedState
