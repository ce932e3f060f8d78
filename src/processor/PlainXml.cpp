#include "processor/PlainXml.h"

#include "core/TextScanner.h"
#include "core/Utf16Halves.h"

#include <unordered_set>

namespace Korvanth
{
namespace
{
constexpr int deepestNesting = 16;
constexpr size_t mostAttributes = 4096;

/** A tree holds a few dozen names, and some 390 if the user set every source's minimap. JUCE keeps each name that it
    reads in one sorted list for the whole process, and the longer the list, the longer a new name takes: a text of
    many more names would hold a restore for minutes, and texts restored one after another would each take longer.
*/
constexpr size_t mostNames = 1024;

/** The names met so far. Most are those met last: "PARAM", "id", "value". */
class Names
{
public:
    bool add (std::string_view name)
    {
        if (std::find (recent.begin(), recent.end(), name) != recent.end())
            return true;

        recent[next++ % recent.size()] = name;
        return ! all.insert (name).second || all.size() <= mostNames;
    }

    /** The attributes of the element being read, whose children come after them. */
    std::vector<std::string_view> attributes;

private:
    std::unordered_set<std::string_view> all;
    std::array<std::string_view, 4> recent;
    size_t next = 0;
};

constexpr bool isNameStart (char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

/** Empty if no name comes next, or one too many. A name has no colon: JUCE would read "base64:" as an order to
    allocate.
*/
std::string_view takeName (TextScanner& scanner, Names& names)
{
    const auto name =
        scanner.takeWhile ([] (char c) { return isNameStart (c) || (c >= '0' && c <= '9') || c == '.' || c == '-'; });

    if (name.empty() || ! isNameStart (name.front()) || ! names.add (name))
        return {};

    return name;
}

/** The code of a numeric reference, from the text between its ampersand and its semicolon: "#38" or "#x26". */
std::optional<juce::uint32> numericCode (std::string_view name)
{
    constexpr size_t longestDigits = 8;

    if (! name.starts_with ('#'))
        return std::nullopt;

    const auto isHex = name.starts_with ("#x");
    const auto digits = name.substr (isHex ? 2 : 1);
    const auto* end = digits.data() + digits.size();
    juce::uint32 code = 0;

    if (digits.empty() || digits.size() > longestDigits
        || std::from_chars (digits.data(), end, code, isHex ? 16 : 10).ptr != end)
        return std::nullopt;

    return code;
}

/** Tests the text between an ampersand and a semicolon. */
bool isCharacterReference (std::string_view name)
{
    constexpr size_t longestReference = 8;

    if (! name.starts_with ('#'))
        return name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";

    const auto code = numericCode (name);
    return name.size() <= longestReference && code.has_value() && *code != 0
           && juce::CharacterFunctions::isNonSurrogateCodePoint (static_cast<juce::juce_wchar> (*code));
}

/** The code of a numeric character reference at the start of a text, and the reference's length. */
std::optional<std::pair<juce::uint32, size_t>> readNumericReference (std::string_view text)
{
    constexpr size_t longestReference = 12; // "&#x", eight digits and ";"

    if (! text.starts_with ("&#"))
        return std::nullopt;

    // Looking further would take a text of ampersands without semicolons a time that grows with its square.
    const auto end = text.substr (0, longestReference).find (';');
    const auto code = end != std::string_view::npos ? numericCode (text.substr (1, end - 1)) : std::nullopt;

    if (! code.has_value())
        return std::nullopt;

    return std::pair (*code, end + 1);
}

/** A text typed on Windows can hold UTF-16 halves, one for each key press, and JUCE writes each as a reference of its
    own. The halves of a pair become their character, and a half alone the replacement character. So does a code
    beyond Unicode's last, which JUCE reads from a file name that is not UTF-8 and writes as it is.
*/
std::string joinSurrogateReferences (std::string_view text)
{
    using namespace Utf16Halves;

    std::string mended;
    mended.reserve (text.size());

    for (auto start = text.find ("&#"); start != std::string_view::npos; start = text.find ("&#"))
    {
        mended.append (text.substr (0, start));
        text.remove_prefix (start);
        const auto reference = readNumericReference (text);

        if (! reference.has_value() || ! (isHalf (reference->first) || reference->first > lastCodePoint))
        {
            const auto length = reference.has_value() ? reference->second : 2;
            mended.append (text.substr (0, length));
            text.remove_prefix (length);
            continue;
        }

        auto code = replacementCharacter;
        auto length = reference->second;

        if (isHigh (reference->first))
        {
            if (const auto next = readNumericReference (text.substr (length)); next.has_value() && isLow (next->first))
            {
                code = join (reference->first, next->first);
                length += next->second;
            }
        }

        mended.append ("&#" + std::to_string (code) + ";");
        text.remove_prefix (length);
    }

    mended.append (text);
    return mended;
}

/** The attribute's name, or empty if no well-formed attribute comes next. */
std::string_view takeAttribute (TextScanner& scanner, Names& names)
{
    const auto name = takeName (scanner, names);
    const auto value = ! name.empty() && scanner.take ("=") ? scanner.takeQuoted() : std::nullopt;

    if (! value.has_value())
        return {};

    for (TextScanner references (*value); references.takeUpTo ("&").has_value();)
        if (! isCharacterReference (references.takeUpTo (";").value_or ("")))
            return {};

    return name;
}

/** JUCE would keep two attributes of one name, and a save would write back only one of them. */
bool areAllDifferent (std::vector<std::string_view>& attributes)
{
    std::sort (attributes.begin(), attributes.end());
    return std::adjacent_find (attributes.begin(), attributes.end()) == attributes.end();
}

bool skipComments (TextScanner& scanner)
{
    while (scanner.take ("<!--"))
        if (! scanner.takeUpTo ("-->").has_value())
            return false;

    return true;
}

bool takeElement (TextScanner& scanner, int depth, Names& names)
{
    const auto name = scanner.take ("<") ? takeName (scanner, names) : std::string_view();

    if (name.empty() || depth > deepestNesting)
        return false;

    auto& attributes = names.attributes;
    attributes.clear();

    while (! scanner.take (">"))
    {
        if (scanner.take ("/>"))
            return areAllDifferent (attributes);

        const auto attribute = attributes.size() < mostAttributes ? takeAttribute (scanner, names) : std::string_view();

        if (attribute.empty())
            return false;

        attributes.push_back (attribute);
    }

    if (! areAllDifferent (attributes))
        return false;

    while (skipComments (scanner))
    {
        if (scanner.take ("</"))
            return takeName (scanner, names) == name && scanner.take (">");

        if (! takeElement (scanner, depth + 1, names))
            break;
    }

    return false;
}
} // namespace

std::unique_ptr<juce::XmlElement> parsePlainXml (const juce::String& text)
{
    const auto mended = joinSurrogateReferences (text.toRawUTF8());
    TextScanner scanner (mended);

    if ((scanner.take ("<?xml") && ! scanner.takeUpTo ("?>").has_value()) || ! skipComments (scanner))
        return nullptr;

    const auto root = scanner.remaining();
    Names names;

    if (! takeElement (scanner, 1, names) || ! skipComments (scanner) || ! scanner.isAtEnd())
        return nullptr;

    return juce::parseXML (
        juce::String (juce::CharPointer_UTF8 (root.data()), juce::CharPointer_UTF8 (root.data() + root.size())));
}
} // namespace Korvanth
