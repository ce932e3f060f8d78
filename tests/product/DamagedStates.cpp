#include "product/DamagedStates.h"

namespace Korvanth::Testing
{
namespace
{
using Expected = DamagedState::Expected;

/*  The wrapper's part follows the plug-in's own: eight zero bytes, a juce::ValueTree in its binary form, the tree's
   size in eight bytes, and this mark.
*/
constexpr std::string_view wrapperMark = "JUCEPrivateData";
constexpr size_t sizeField = 8;

/** The plug-in's own part: its header, the XML text and a zero byte. */
size_t ownPartSize (const juce::MemoryBlock& saved)
{
    return 8 + juce::ByteOrder::littleEndianInt (saved.begin() + 4) + 1;
}

juce::MemoryBlock withWrapperPart (const juce::MemoryBlock& saved, const juce::MemoryBlock& tree, juce::int64 size)
{
    juce::MemoryOutputStream out;
    out.write (saved.getData(), ownPartSize (saved));
    out.writeInt64 (0);
    out << tree;
    out.writeInt64 (size);
    out.write (wrapperMark.data(), wrapperMark.size());
    return out.getMemoryBlock();
}

juce::MemoryBlock withWrapperPart (const juce::MemoryBlock& saved, const juce::MemoryBlock& tree)
{
    return withWrapperPart (saved, tree, static_cast<juce::int64> (tree.getSize()));
}

/** A tree of this type with one property and no child. The value is written by the caller. */
juce::MemoryOutputStream& openTree (juce::MemoryOutputStream& out)
{
    out.writeString ("JUCEPrivateData");
    out.writeCompressedInt (1);
    out.writeString ("Bypass");
    return out;
}

/** The binary forms of juce::var, by their markers. */
enum Marker : char
{
    string = 5,
    array = 7,
    binary = 8,
};

juce::MemoryBlock nestedChildren (int depth)
{
    juce::MemoryOutputStream out;

    for (int level = 0; level < depth; ++level)
    {
        out.writeString ("a");
        out.writeCompressedInt (0);                         // properties
        out.writeCompressedInt (level + 1 < depth ? 1 : 0); // children
    }

    return out.getMemoryBlock();
}

juce::MemoryBlock nestedArrays (int depth)
{
    juce::MemoryOutputStream out;
    openTree (out);

    for (int level = 0; level < depth; ++level)
    {
        out.writeCompressedInt (5); // the value's size, which the reader of an array passes over
        out.writeByte (Marker::array);
        out.writeCompressedInt (1);
    }

    out.writeCompressedInt (1);
    out.writeByte (2); // true
    out.writeCompressedInt (0);
    return out.getMemoryBlock();
}

/** A tree whose first count, of properties or children, is far more than its bytes can hold. */
juce::MemoryBlock withCount (bool ofProperties, int count)
{
    juce::MemoryOutputStream out;
    out.writeString ("JUCEPrivateData");
    out.writeCompressedInt (ofProperties ? count : 0);
    out.writeCompressedInt (ofProperties ? 0 : count);
    return out.getMemoryBlock();
}

/** A tree whose bypass is on, among many more properties than JUCE writes, each of a name of its own. */
juce::MemoryBlock withManyNames (int count)
{
    juce::MemoryOutputStream out;
    out.writeString ("JUCEPrivateData");
    out.writeCompressedInt (count + 1);
    out.writeString ("Bypass");
    juce::var (true).writeToStream (out);

    for (int i = 0; i < count; ++i)
    {
        out.writeString ("name" + juce::String (i));
        out.writeCompressedInt (0); // no value
    }

    out.writeCompressedInt (0);
    return out.getMemoryBlock();
}

/** A tree whose count of properties is -2^31, in the five bytes that no writer makes: it cannot be negated. */
juce::MemoryBlock withLeastCount()
{
    juce::MemoryOutputStream out;
    out.writeString ("JUCEPrivateData");
    out.write ("\x84\x00\x00\x00\x80", 5);
    out.writeCompressedInt (0);
    return out.getMemoryBlock();
}

/** A property whose value claims far more bytes, or elements, than follow. */
juce::MemoryBlock withValue (Marker marker, int count)
{
    juce::MemoryOutputStream out;
    openTree (out);

    if (marker == Marker::array)
    {
        out.writeCompressedInt (5);
        out.writeByte (marker);
        out.writeCompressedInt (count);
    }
    else
    {
        out.writeCompressedInt (count);
        out.writeByte (marker);
    }

    out.writeCompressedInt (0);
    return out.getMemoryBlock();
}

/** A tree with one or more properties of one name, each a value of this marker and these bytes. */
juce::MemoryBlock withValues (Marker marker, std::string_view bytes, int count)
{
    juce::MemoryOutputStream out;
    out.writeString ("JUCEPrivateData");
    out.writeCompressedInt (count);

    for (int i = 0; i < count; ++i)
    {
        out.writeString ("Bypass");
        out.writeCompressedInt (static_cast<int> (bytes.size()) + 1);
        out.writeByte (marker);
        out.write (bytes.data(), bytes.size());
    }

    out.writeCompressedInt (0);
    return out.getMemoryBlock();
}

/** A tree with two arrays of one name, whose elements a reader compares by converting one to the other's type. The
    second name may be written in other bytes that a reader takes for the same characters.
*/
juce::MemoryBlock withArraysOfOneName (const juce::var& element, const juce::var& otherElement,
                                       std::string_view otherName = "Bypass")
{
    juce::MemoryOutputStream out;
    out.writeString ("JUCEPrivateData");
    out.writeCompressedInt (2);

    const std::pair<std::string_view, juce::var> properties[] { { "Bypass", element }, { otherName, otherElement } };

    for (const auto& [name, value] : properties)
    {
        out.write (name.data(), name.size());
        out.writeByte (0);
        juce::var (juce::Array<juce::var> { value }).writeToStream (out);
    }

    out.writeCompressedInt (0);
    return out.getMemoryBlock();
}

/** The plug-in's part, but for its last zero, and a size and mark that make a tree of its last bytes. */
juce::MemoryBlock withTreeOfTheLastBytes (const juce::MemoryBlock& saved)
{
    constexpr juce::int64 treeSize = 8;
    juce::MemoryOutputStream out;
    out.write (saved.getData(), ownPartSize (saved) - 1);
    out.writeRepeatedByte (0, 3);
    out.writeInt64 (treeSize);
    out.write (wrapperMark.data(), wrapperMark.size());
    return out.getMemoryBlock();
}

juce::MemoryBlock withByteFlipped (juce::MemoryBlock bytes, size_t fromEnd, juce::uint8 bits)
{
    bytes[bytes.getSize() - fromEnd] ^= static_cast<char> (bits);
    return bytes;
}

/** What one to three random changes at or after a byte leave, and the first and last bytes that they touched. */
struct Mutation
{
    juce::MemoryBlock bytes;
    juce::Range<size_t> touched;
};

Mutation mutate (juce::MemoryBlock bytes, size_t from, juce::Random& random)
{
    juce::Range<size_t> touched;

    for (auto changes = 1 + random.nextInt (3); --changes >= 0 && bytes.getSize() > from;)
    {
        const auto at =
            static_cast<size_t> (random.nextInt ({ static_cast<int> (from), static_cast<int> (bytes.getSize()) }));
        auto end = at + 1;

        switch (random.nextInt (4))
        {
            case 0: bytes[at] ^= static_cast<char> (1 << random.nextInt (8)); break;
            case 1: bytes[at] = static_cast<char> (random.nextInt (256)); break;
            case 2: // a bad sector
                end = std::min (bytes.getSize(), at + 1 + static_cast<size_t> (random.nextInt (16)));
                std::fill (bytes.begin() + at, bytes.begin() + end, 0);
                break;
            default: // a copy that was cut off
                end = bytes.getSize();
                bytes.setSize (at);
                break;
        }

        touched = touched.isEmpty() ? juce::Range (at, end) : touched.getUnionWith ({ at, end });
    }

    return { std::move (bytes), touched };
}
} // namespace

std::vector<DamagedState> damagedByHand (const juce::MemoryBlock& saved)
{
    juce::MemoryOutputStream sizeAlone;
    sizeAlone.writeInt64 (0x7fffffff);
    sizeAlone.write (wrapperMark.data(), wrapperMark.size());

    constexpr int deep = 100'000, huge = 0x7fffffff;

    return {
        { "the wrapper's size and mark alone", sizeAlone.getMemoryBlock(), Expected::kept },
        { "a bit of the wrapper's size flipped", withByteFlipped (saved, 18, 0x40), Expected::restored },
        { "the wrapper's size off by one", withByteFlipped (saved, 23, 0x01), Expected::restored },
        { "the wrapper's size beyond the data", withWrapperPart (saved, nestedChildren (1), 1 << 20),
          Expected::restored },
        { "the wrapper's size negative", withWrapperPart (saved, nestedChildren (1), -1), Expected::restored },
        { "children nested deep", withWrapperPart (saved, nestedChildren (deep)), Expected::restored },
        { "arrays nested deep", withWrapperPart (saved, nestedArrays (deep)), Expected::restored },
        { "an array of 2^28 values", withWrapperPart (saved, withValue (Marker::array, 1 << 28)), Expected::restored },
        { "a string of 2 GB", withWrapperPart (saved, withValue (Marker::string, huge)), Expected::restored },
        { "a block of 2 GB", withWrapperPart (saved, withValue (Marker::binary, huge)), Expected::restored },
        { "2^31 properties", withWrapperPart (saved, withCount (true, huge)), Expected::restored },
        { "2^31 children", withWrapperPart (saved, withCount (false, huge)), Expected::restored },
        { "-2^31 properties", withWrapperPart (saved, withLeastCount()), Expected::restored },
        { "a thousand names, where JUCE writes one", withWrapperPart (saved, withManyNames (1000)),
          Expected::restored },
        { "a string whose last character is cut short", withWrapperPart (saved, withValues (Marker::string, "\xc9", 1)),
          Expected::restored },
        { "two empty blocks of one name", withWrapperPart (saved, withValues (Marker::binary, {}, 2)),
          Expected::restored },
        { "arrays of one name, of NaN and of text",
          withWrapperPart (saved, withArraysOfOneName (std::numeric_limits<double>::quiet_NaN(), "a")),
          Expected::restored },
        { "arrays of one name, of text with a vast exponent and of a number",
          withWrapperPart (saved, withArraysOfOneName ("1e9999999999", 0.0)), Expected::restored },
        { "arrays of NaN and of text, named once as UTF-8 and once in an over-long form of it",
          withWrapperPart (saved,
                           withArraysOfOneName (std::numeric_limits<double>::quiet_NaN(), "a", "\xe0\x81\x82ypass")),
          Expected::restored },
        { "a tree made of the plug-in's last bytes", withTreeOfTheLastBytes (saved), Expected::restored },
        { "the plug-in's part cut off", juce::MemoryBlock (saved.getData(), ownPartSize (saved) / 2), Expected::kept },
    };
}

std::vector<DamagedState> damagedAtRandom (const juce::MemoryBlock& saved, DamagedState::Where where, int count,
                                           juce::int64 seed)
{
    constexpr size_t tail = 64, headerSize = 8;
    const auto ownPart = ownPartSize (saved);
    const juce::Range<size_t> text (headerSize, ownPart - 1);

    std::vector<DamagedState> states;
    juce::Random random (seed);

    for (int i = 0; i < count; ++i)
    {
        const auto inTail = where == DamagedState::Where::tail;
        auto [bytes, touched] = mutate (saved, inTail ? saved.getSize() - tail : 0, random);

        auto expected = Expected::restored;

        if (touched.intersects (text))
            expected = inTail ? Expected::keptOrRestored : Expected::anyPatch;
        else if (touched.getStart() < headerSize)
            expected = Expected::keptOrRestored;

        states.push_back ({ juce::String (inTail ? "the last 64 bytes" : "the whole") + ", mutation " + juce::String (i)
                                + " of seed " + juce::String (seed) + ", touching bytes "
                                + juce::String (touched.getStart()) + " to " + juce::String (touched.getEnd()),
                            std::move (bytes), expected });
    }

    return states;
}
} // namespace Korvanth::Testing
