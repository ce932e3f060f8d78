#include "processor/PlainXml.h"

#include "core/TextScanner.h"

namespace Korvanth
{
namespace
{
constexpr int deepestNesting = 16;
constexpr int mostAttributes = 4096;

constexpr bool isNameStart (char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

/** Empty if no name comes next. A name has no colon: JUCE would read "base64:" as an order to allocate. */
std::string_view takeName (TextScanner& scanner)
{
    const auto name =
        scanner.takeWhile ([] (char c) { return isNameStart (c) || (c >= '0' && c <= '9') || c == '.' || c == '-'; });
    return ! name.empty() && isNameStart (name.front()) ? name : std::string_view();
}

/** Tests the text between an ampersand and a semicolon. */
bool isCharacterReference (std::string_view name)
{
    constexpr size_t longestReference = 8;

    if (! name.starts_with ('#'))
        return name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";

    const auto isHex = name.starts_with ("#x");
    const auto* end = name.data() + name.size();
    juce::uint32 code = 0;

    return name.size() <= longestReference
           && std::from_chars (name.data() + (isHex ? 2 : 1), end, code, isHex ? 16 : 10).ptr == end && code != 0
           && juce::CharacterFunctions::isNonSurrogateCodePoint (static_cast<juce::juce_wchar> (code));
}

bool takeAttribute (TextScanner& scanner)
{
    const auto value = ! takeName (scanner).empty() && scanner.take ("=") ? scanner.takeQuoted() : std::nullopt;

    if (! value.has_value())
        return false;

    for (TextScanner references (*value); references.takeUpTo ("&").has_value();)
        if (! isCharacterReference (references.takeUpTo (";").value_or ("")))
            return false;

    return true;
}

bool skipComments (TextScanner& scanner)
{
    while (scanner.take ("<!--"))
        if (! scanner.takeUpTo ("-->").has_value())
            return false;

    return true;
}

bool takeElement (TextScanner& scanner, int depth)
{
    const auto name = scanner.take ("<") ? takeName (scanner) : std::string_view();

    if (name.empty() || depth > deepestNesting)
        return false;

    for (int attributes = 0; ! scanner.take (">"); ++attributes)
    {
        if (scanner.take ("/>"))
            return true;

        if (attributes == mostAttributes || ! takeAttribute (scanner))
            return false;
    }

    while (skipComments (scanner))
    {
        if (scanner.take ("</"))
            return takeName (scanner) == name && scanner.take (">");

        if (! takeElement (scanner, depth + 1))
            break;
    }

    return false;
}
} // namespace

std::unique_ptr<juce::XmlElement> parsePlainXml (const juce::String& text)
{
    TextScanner scanner (text.toRawUTF8());

    if ((scanner.take ("<?xml") && ! scanner.takeUpTo ("?>").has_value()) || ! skipComments (scanner))
        return nullptr;

    const auto root = scanner.remaining();

    if (! takeElement (scanner, 1) || ! skipComments (scanner) || ! scanner.isAtEnd())
        return nullptr;

    return juce::parseXML (
        juce::String (juce::CharPointer_UTF8 (root.data()), juce::CharPointer_UTF8 (root.data() + root.size())));
}
} // namespace Korvanth
