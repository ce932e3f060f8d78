#include "processor/PlainXml.h"

#include "core/OneLine.h"
#include "core/TextScanner.h"
#include "core/Utf16Halves.h"
#include "core/Utf8.h"

#include <ranges>
#include <unordered_map>

namespace Korvanth
{
namespace
{
constexpr int deepestNesting = 16;

/** A tree holds some 13,400 elements of two attributes each. Each element costs JUCE's classes some hundreds of bytes,
    and an element's attributes are set one by one, each after a look through those before it.
*/
constexpr size_t mostElements = 1 << 16, mostAttributes = 1 << 16;

/** A tree holds a few dozen names, and some 390 if the user set every source's minimap. JUCE keeps each name that it
    reads in one sorted list for the whole process, and the longer the list, the longer a new name takes: a text of
    many more names would hold a restore for minutes, and texts restored one after another would each take longer.
*/
constexpr size_t mostNames = 1024;

/** The plug-in's longest names have some 30 bytes. JUCE compares a new name with others character by character. */
constexpr size_t longestName = 256;

/** The references that a text holds outside the values of free text, and will hold once written again: JUCE writes a
    reference for every character of a value that is not a letter, a digit or one of a few signs. A tree holds none
    but in its free texts, whose references cost no more to read than their other characters.
*/
constexpr size_t mostReferences = 1 << 16;

/** The names met so far, each with its identifier. Most are those met last: "PARAM", "id", "value". */
class Names
{
public:
    /** Null if this is one name too many. */
    const juce::Identifier* add (std::string_view name)
    {
        if (const auto known = std::ranges::find (recent, name, &Entry::first); known != recent.end())
            return known->second;

        auto [entry, isNew] = all.try_emplace (name);

        if (isNew)
        {
            if (all.size() > mostNames)
            {
                all.erase (entry);
                return nullptr;
            }

            entry->second =
                juce::String (juce::CharPointer_UTF8 (name.data()), juce::CharPointer_UTF8 (name.data() + name.size()));
        }

        recent[next++ % recent.size()] = { name, &entry->second };
        return &entry->second;
    }

private:
    using Entry = std::pair<std::string_view, const juce::Identifier*>;

    std::unordered_map<std::string_view, juce::Identifier> all;
    std::array<Entry, 4> recent {};
    size_t next = 0;
};

/** What a text holds, of all that costs JUCE's classes time and memory to take up. Each count refuses one too many. */
class Extent
{
public:
    bool addElement() noexcept { return ++elements <= mostElements; }
    bool addAttribute() noexcept { return ++attributes <= mostAttributes; }
    bool addReferences (size_t count) noexcept { return (references += count) <= mostReferences; }
    const juce::Identifier* addName (std::string_view name) { return names.add (name); }

private:
    size_t elements = 0, attributes = 0, references = 0;
    Names names;
};

constexpr bool isNameStart (char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

/** A name has no colon: JUCE would read "base64:" as an order to allocate. */
constexpr bool isNameCharacter (char c)
{
    return isNameStart (c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

/** What JUCE's writer writes as it is. */
constexpr bool isWrittenAsItIs (char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
           || std::string_view (" .,;:-()_+=?!$#@[]/|*%~{}'\\").find (c) != std::string_view::npos;
}

/** How many characters of a well-formed text JUCE's writer writes as references. */
size_t countWrittenAsReferences (std::string_view text)
{
    const auto isWrittenAsReference = [] (char c)
    { return static_cast<unsigned char> (c) < 0x80 ? ! isWrittenAsItIs (c) : Utf8::isFirstByte (c); };

    return static_cast<size_t> (std::ranges::count_if (text, isWrittenAsReference));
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
        || std::from_chars (digits.data(), end, code, isHex ? 16 : 10).ptr != end || code == 0)
        return std::nullopt;

    return code;
}

struct Reference
{
    juce::uint32 code;
    size_t length;
};

/** The reference at the start of a text. */
std::optional<Reference> readOneReference (std::string_view text)
{
    constexpr size_t longestReference = 12; // "&#x", eight digits and ";"
    constexpr std::pair<std::string_view, char> entities[] {
        { "amp", '&' }, { "lt", '<' }, { "gt", '>' }, { "quot", '"' }, { "apos", '\'' }
    };

    // Looking further would take a text of ampersands without semicolons a time that grows with its square.
    const auto end = text.starts_with ('&') ? text.substr (0, longestReference).find (';') : std::string_view::npos;

    if (end == std::string_view::npos)
        return std::nullopt;

    const auto name = text.substr (1, end - 1);

    for (const auto& [entity, character] : entities)
        if (name == entity)
            return Reference { static_cast<juce::uint32> (character), end + 1 };

    if (const auto code = numericCode (name))
        return Reference { *code, end + 1 };

    return std::nullopt;
}

/** The character of the reference at the start of a text, and how many references it took.

    A text typed on Windows can hold UTF-16 halves, one for each key press, and JUCE writes each as a reference of its
    own. The halves of a pair become their character, and a half alone the replacement character. So does a code
    beyond Unicode's last, which JUCE reads from a file name that is not UTF-8 and writes as it is.
*/
std::optional<std::pair<Reference, size_t>> readReference (std::string_view text)
{
    using namespace Utf16Halves;

    auto reference = readOneReference (text);

    if (! reference.has_value() || ! (isHalf (reference->code) || reference->code > lastCodePoint))
        return reference.has_value() ? std::optional (std::pair (*reference, size_t { 1 })) : std::nullopt;

    if (isHigh (reference->code))
        if (const auto low = readOneReference (text.substr (reference->length)); low.has_value() && isLow (low->code))
            return std::pair (Reference { join (reference->code, low->code), reference->length + low->length }, 2);

    return std::pair (Reference { replacementCharacter, reference->length }, 1);
}

/** Reads a document, and stops at the first thing that the text of a tree does not hold. */
class Reader
{
public:
    Reader (std::string_view text, FreeTexts texts) : scanner (text), freeTexts (texts) {}

    std::unique_ptr<juce::XmlElement> readDocument()
    {
        if ((scanner.take ("<?xml") && ! scanner.takeUpTo ("?>").has_value()) || ! skipComments())
            return nullptr;

        auto root = readElement (1);

        if (root == nullptr || ! skipComments() || ! scanner.isAtEnd())
            return nullptr;

        return root;
    }

private:
    /** Null if no name comes next, or one too many. */
    const juce::Identifier* takeName()
    {
        const auto name = scanner.takeWhile (isNameCharacter);
        return name.empty() || name.size() > longestName || ! isNameStart (name.front()) ? nullptr
                                                                                         : extent.addName (name);
    }

    bool skipComments()
    {
        while (scanner.take ("<!--"))
            if (! scanner.takeUpTo ("-->").has_value())
                return false;

        return true;
    }

    std::unique_ptr<juce::XmlElement> readElement (int depth)
    {
        const auto* name = depth <= deepestNesting && scanner.take ("<") && extent.addElement() ? takeName() : nullptr;

        if (name == nullptr)
            return nullptr;

        auto element = std::make_unique<juce::XmlElement> (*name);
        attributeNames.clear();

        while (! scanner.take (">"))
        {
            if (scanner.take ("/>"))
                return haveAllAttributesDifferentNames() ? std::move (element) : nullptr;

            if (! readAttribute (*element))
                return nullptr;
        }

        if (! haveAllAttributesDifferentNames())
            return nullptr;

        std::vector<std::unique_ptr<juce::XmlElement>> children;

        while (skipComments())
        {
            if (scanner.take ("</"))
            {
                if (takeName() != name || ! scanner.take (">"))
                    return nullptr;

                // Appending walks through the children before; prepending does not.
                for (auto& child : std::views::reverse (children))
                    element->prependChildElement (child.release());

                return element;
            }

            auto child = readElement (depth + 1);

            if (child == nullptr)
                return nullptr;

            children.push_back (std::move (child));
        }

        return nullptr;
    }

    bool readAttribute (juce::XmlElement& element)
    {
        const auto* name = extent.addAttribute() ? takeName() : nullptr;
        const auto quoted = name != nullptr && scanner.take ("=") ? scanner.takeQuoted() : std::nullopt;
        const auto freeText = name != nullptr ? std::ranges::find (freeTexts, *name, &FreeText::name) : freeTexts.end();
        const auto value =
            quoted.has_value()
                ? readValue (*quoted, freeText != freeTexts.end() ? std::optional (freeText->longest) : std::nullopt)
                : std::nullopt;

        if (! value.has_value())
            return false;

        attributeNames.push_back (name);
        element.setAttribute (*name, *value);
        return true;
    }

    /** Nothing if it holds a reference that is no character's, or one too many. A free text, which may hold any
        number, keeps its first so many characters, on one line.
    */
    std::optional<juce::String> readValue (std::string_view quoted, std::optional<size_t> longestFreeText)
    {
        const auto toString = [] (std::string_view text) {
            return juce::String (juce::CharPointer_UTF8 (text.data()),
                                 juce::CharPointer_UTF8 (text.data() + text.size()));
        };

        // Most values hold no reference, and are taken as they stand.
        if (quoted.find ('&') == std::string_view::npos)
        {
            if (longestFreeText.has_value())
                return oneLine (toString (quoted.substr (0, Utf8::lengthOfFirst (quoted, *longestFreeText))));

            return extent.addReferences (countWrittenAsReferences (quoted)) ? std::optional (toString (quoted))
                                                                            : std::nullopt;
        }

        std::string value;
        value.reserve (longestFreeText.has_value() ? 4 * *longestFreeText : quoted.size());
        const auto longest = longestFreeText.value_or (std::numeric_limits<size_t>::max());
        size_t references = 0, characters = 0;
        const auto room = [&] { return longest - characters; };

        while (! quoted.empty())
        {
            const auto plain = quoted.substr (0, quoted.find ('&'));
            const auto kept = plain.substr (0, Utf8::lengthOfFirst (plain, room()));
            value.append (kept);
            characters += Utf8::countCharacters (kept);
            references += countWrittenAsReferences (plain);
            quoted.remove_prefix (plain.size());

            if (quoted.empty())
                break;

            const auto reference = readReference (quoted);

            if (! reference.has_value())
                return std::nullopt;

            const auto& [character, count] = *reference;

            if (room() > 0)
            {
                Utf8::append (value, static_cast<char32_t> (character.code));
                ++characters;
            }

            references += count;
            quoted.remove_prefix (character.length);
        }

        if (longestFreeText.has_value())
            return oneLine (toString (value));

        return extent.addReferences (references) ? std::optional (toString (value)) : std::nullopt;
    }

    /** JUCE would keep two attributes of one name, and a save would write back only one of them. */
    bool haveAllAttributesDifferentNames()
    {
        std::ranges::sort (attributeNames);
        return std::ranges::adjacent_find (attributeNames) == attributeNames.end();
    }

    TextScanner scanner;
    FreeTexts freeTexts;
    Extent extent;

    /** Those of the element being read, whose children come after them. */
    std::vector<const juce::Identifier*> attributeNames;
};

/** The bytes in which JUCE's writer writes a value, at the most. */
size_t writtenLength (const juce::var& value)
{
    constexpr size_t longestNumber = 32; // "-1.7976931348623157e+308" has 24

    if (! value.isString())
        return longestNumber;

    size_t length = 0;

    for (auto next = value.toString().getCharPointer(); ! next.isEmpty();)
    {
        const auto code = static_cast<juce::uint32> (next.getAndAdvance());

        if (code < 0x80 && isWrittenAsItIs (static_cast<char> (code)))
            length += 1;
        else if (code == '&' || code == '"' || code == '<' || code == '>')
            length += 6; // "&quot;" is the longest
        else
            length += 3 + std::to_string (code).size(); // "&#", the code and ";"
    }

    return length;
}

/** Counts a tree as a text would hold it, and the bytes of that text as a preset's, the longer form, at the most: a
    line each, indented, and an attribute on a line of its own where JUCE wraps a long line.
*/
bool measure (const juce::ValueTree& tree, int depth, Extent& extent, size_t& bytes)
{
    const auto type = tree.getType().getCharPointer().getAddress();
    const auto typeLength = std::string_view (type).size();
    const auto indent = 2 * static_cast<size_t> (depth);

    // The root lies at depth 0 here.
    if (depth >= deepestNesting || ! extent.addElement() || extent.addName (type) == nullptr)
        return false;

    bytes += 2 * (indent + typeLength) + 9; // "<", "/>" or "></", ">", and the line ends

    for (int i = 0; i < tree.getNumProperties(); ++i)
    {
        const auto name = tree.getPropertyName (i);

        if (! extent.addAttribute() || extent.addName (name.getCharPointer().getAddress()) == nullptr)
            return false;

        bytes += indent + typeLength + 8 + name.toString().getNumBytesAsUTF8() + writtenLength (tree[name]);
    }

    for (const auto& child : tree)
        if (! measure (child, depth + 1, extent, bytes))
            return false;

    return true;
}
} // namespace

std::unique_ptr<juce::XmlElement> parsePlainXml (std::string_view text, FreeTexts freeTexts)
{
    return Utf8::isWellFormed (text) ? Reader (text, freeTexts).readDocument() : nullptr;
}

// A tree holds no more references than the text that it came from.
bool fitsPlainXml (const juce::ValueTree& tree, size_t mostBytes)
{
    constexpr size_t header = 42; // <?xml version="1.0" encoding="UTF-8"?> and two line ends
    Extent extent;
    size_t bytes = header;
    return measure (tree, 0, extent, bytes) && bytes <= mostBytes;
}
} // namespace Korvanth
