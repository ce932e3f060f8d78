#include "product/MisleadingTexts.h"
#include "support/Repeated.h"

namespace Korvanth::Testing
{
namespace
{
using Expected = MisleadingText::Expected;

/** What a lax reader of a character cut short before a byte that does not continue it takes for a sign. */
constexpr std::string_view cutShortQuote = "\xe0\xa2", cutShortApostrophe = "\xe0\xa7", cutShortTagEnd = "\xe0\xbe";

/** What the lax reader takes for the master volume's entry, in the quotes that a strict reader reads past. */
constexpr std::string_view hiddenInQuotes = R"(<PARAM id='A.HDR.VLM' value='5'/>)",
                           hiddenInApostrophes = R"(<PARAM id="A.HDR.VLM" value="5"/>)";

std::string tree (std::string_view body)
{
    return "<valuetree>" + std::string (body) + "</valuetree>";
}

/*  In each of these a lax reader reads the hidden markup, where a strict one reads a value or a comment; the bytes
    before it are a character cut short, or what the caller puts there. They read whole to both.
*/
std::string behindAQuote (std::string_view hidden, std::string_view quote = cutShortQuote)
{
    return "<a b=\"" + std::string (quote) + "/>" + std::string (hidden) + R"(<a x="/><a y='"/>'/>)";
}

std::string behindAnApostrophe (std::string_view hidden, std::string_view apostrophe = cutShortApostrophe)
{
    return "<a b='" + std::string (apostrophe) + "/>" + std::string (hidden) + R"(<a x='/><a y="'/>"/>)";
}

std::string behindACommentsEnd (std::string_view hidden, std::string_view tagEnd = cutShortTagEnd)
{
    return "<!-- --" + std::string (tagEnd) + std::string (hidden) + "<!-- -->";
}

std::string nested (int depth)
{
    return repeated ("<x>", depth) + repeated ("</x>", depth);
}

/** Empty elements of names of their own. */
std::string manyNames (int count)
{
    std::string elements;

    for (int i = 0; i < count; ++i)
        elements += "<n" + std::to_string (i) + "/>";

    return elements;
}

/** The checked volume, and a macro's label of this value. */
std::string withLabel (std::string_view label)
{
    return tree (std::string (checkedVolume) + R"(<PARAM id="M1.LBL" M1.LBL=")" + std::string (label) + "\"/>");
}

/** The same, in a text of so many bytes. */
std::string withLabelOfLength (size_t bytes)
{
    return withLabel (std::string (bytes - withLabel ("").size(), 'a'));
}

/** Elements of the same attributes, each of a name of its own. */
std::string manyAttributes (int elements, int attributes)
{
    std::string element = "<a";

    for (int i = 0; i < attributes; ++i)
        element += " a" + std::to_string (i) + "=''";

    return tree (repeated (element + "/>", elements));
}

/** Bytes that a lax reader takes for other characters than a strict one, or for none. */
const std::vector<std::string_view> brokenCharacters {
    "\xe0\xa2",
    "\xe0\xa7",
    "\xe0\xbe",
    "\xdf",
    "\xc3",
    "\xf0\x9f\x98",
    "\xe2\x80", // cut short
    "\xc0\xa2",
    "\xc0\xa7",
    "\xc0\xbe",
    "\xc1\xbe",
    "\xe0\x80\xa2",
    "\xe0\x80\xbe",
    "\xf0\x80\x80\xa7", // over-long
    "\x80",
    "\xbf",
    "\xf5",
    "\xf8",
    "\xfe",
    "\xff", // stray
    "\xed\xa0\x80",
    "\xed\xbf\xbf",
    "\xf4\x90\x80\x80", // no character
};

/** Characters that any reader reads alike. */
const std::vector<std::string_view> wholeCharacters { "\xc3\xa4", "\xe2\x80\x9c", "\xf0\x9f\x8e\xb8" };
} // namespace

std::vector<MisleadingText> misleadingByHand()
{
    const auto checked = std::string (checkedVolume);

    return {
        { "a quote cut short, before an attribute that asks JUCE for (size_t) -1 bytes",
          tree (R"(<a b=")" + std::string (cutShortQuote) + R"( base64:c='-1.' d='"/><!-- ' /> -->)"), Expected::kept },
        { "a quote cut short, before an attribute that asks JUCE for 200,000,000 bytes",
          tree (R"(<a b=")" + std::string (cutShortQuote) + R"( base64:c='200000000.AAAA' d='"/><!-- ' /> -->)"),
          Expected::kept },
        { "30,000 levels behind a quote cut short", tree (behindAQuote (nested (30'000))), Expected::kept },
        { "30,000 levels behind an apostrophe cut short", tree (behindAnApostrophe (nested (30'000))), Expected::kept },
        { "30,000 levels behind a comment's end cut short", tree (behindACommentsEnd (nested (30'000))),
          Expected::kept },
        { "300,000 names behind a quote cut short", tree (behindAQuote (manyNames (300'000))), Expected::kept },
        { "a second master volume behind a quote cut short", tree (checked + behindAQuote (hiddenInQuotes)),
          Expected::kept },
        { "a second master volume behind an over-long quote",
          tree (checked + behindAQuote (hiddenInQuotes, "\xc0\xa2")), Expected::kept },
        { "a second master volume behind an apostrophe cut short",
          tree (checked + behindAnApostrophe (hiddenInApostrophes)), Expected::kept },
        { "a second master volume behind a comment's end cut short",
          tree (checked + behindACommentsEnd (hiddenInQuotes)), Expected::kept },
        { "a lone lead byte in a value", tree (checked + "<a b=\"\xdf.\"/>"), Expected::kept },
        { "a UTF-16 half written as UTF-8", tree (checked + "<a b=\"\xed\xa0\x80\"/>"), Expected::kept },
        { "a character past U+10FFFF", tree (checked + "<a b=\"\xf4\x90\x80\x80\"/>"), Expected::kept },
        { "250,000 references in a macro's label", withLabel (repeated ("&#x10FFFF;", 250'000)), Expected::checked },
        { "a label of 4 MB that ends in 5,000 ampersands",
          withLabel (std::string (4 << 20, 'a') + repeated ("&amp;", 5'000)), Expected::checked },
        { "a million references in a macro's label", withLabel (repeated ("&amp;", 1'000'000)), Expected::checked },
        { "250,000 references in a value", tree (checked + "<a b='" + repeated ("&#x10FFFF;", 250'000) + "'/>"),
          Expected::kept },
        { "a million references in a value", tree (checked + "<a b='" + repeated ("&#65;", 1'000'000) + "'/>"),
          Expected::kept },
        { "a name of 100,000 bytes", tree (checked + "<a" + std::string (100'000, 'a') + "/>"), Expected::kept },
        { "70,000 empty elements", tree (checked + repeated ("<a/>", 70'000)), Expected::kept },
        { "16 MB of empty elements", tree (checked + repeated ("<a/>", 4 << 20)), Expected::kept },
        { "1,022 names, of which the plug-in knows four", tree (checked + manyNames (1'018)), Expected::kept },
        { "200 elements of 1,000 attributes", manyAttributes (200, 1'000), Expected::kept },
        { "the root's name in capitals", "<VALUETREE>" + checked + "</VALUETREE>", Expected::kept },
        { "the root's name as a class's", "<ValueTree>" + checked + "</ValueTree>", Expected::kept },
        { "the root's name with a capital inside", "<valueTree>" + checked + "</valueTree>", Expected::kept },
        { "a label of 100 MB", withLabel (std::string (100 << 20, 'a')), Expected::kept },
        { "a text of 16 MiB, in a label", withLabelOfLength (16 << 20), Expected::checked },
        { "a text of a byte more than 16 MiB, in a label", withLabelOfLength ((16 << 20) + 1), Expected::kept },
    };
}

std::vector<MisleadingText> misleadingAtRandom (int count, juce::int64 seed)
{
    // Each sign that a broken character may come before, and the places in this text where it stands.
    const std::string plain = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                              "\n<valuetree PRST.CHNG='1'><!-- a note -->"
                              + std::string (checkedVolume)
                              + R"(<PARAM id="M1.LBL" M1.LBL='Low &amp; "wide"'/><lastSize width="900"/></valuetree>)";
    constexpr std::string_view signs[] { "\"", "'", "-->", ">" };

    const auto hiders = std::array { behindAQuote, behindAnApostrophe, behindACommentsEnd };
    juce::Random random (seed);
    std::vector<MisleadingText> texts;

    const auto pick = [&random] (const auto& list)
    { return list[static_cast<size_t> (random.nextInt (static_cast<int> (std::size (list))))]; };

    for (int i = 0; i < count; ++i)
    {
        const auto isWhole = random.nextInt (8) == 0;
        const auto character = isWhole ? pick (wholeCharacters) : pick (brokenCharacters);
        std::string text;
        juce::String how;

        if (random.nextBool())
        {
            // Before a sign of an entry that a lax reader and a strict one read alike.
            const auto sign = pick (signs);
            std::vector<size_t> places;

            for (auto at = plain.find (sign); at != std::string::npos; at = plain.find (sign, at + 1))
                places.push_back (at);

            const auto at = pick (places);
            text = plain.substr (0, at) + std::string (character) + plain.substr (at);
            how = "before the " + juce::String (at) + "th byte";
        }
        else
        {
            // In the place of the sign that hides a second master volume from a strict reader.
            const auto hider = random.nextInt (3);
            const auto hidden = hider == 1 ? hiddenInApostrophes : hiddenInQuotes;
            text = tree (std::string (checkedVolume) + hiders[static_cast<size_t> (hider)](hidden, character));
            how = "hiding a second master volume in the " + juce::String (hider) + "th way";
        }

        texts.push_back ({ "text " + juce::String (i) + " of seed " + juce::String (seed) + ", "
                               + juce::String::toHexString (character.data(), static_cast<int> (character.size())) + " "
                               + how,
                           std::move (text), isWhole ? Expected::keptOrChecked : Expected::kept });
    }

    return texts;
}
} // namespace Korvanth::Testing
