/*
 * Writes one LFO's curve as a JSON array of keyed entries, and reads such a text back into the
 * parameters. Loading parses the whole text into values first and sets parameters only when every
 * node has been found, so a refused file changes nothing. Both directions use the node tags as
 * keys and the order x, y, bend, active.
 */
#include "modulation/GraphPresetManager.h"

#include "core/TextScanner.h"
#include "modulation/CurvePointSet.h"

namespace Korvanth
{
namespace
{
constexpr int nodeCount = BezierGraph::Definitions::lfoNodeCount;

/** The format has ten entries more than a curve has nodes. They are written as parked nodes, and never used. */
constexpr int entryCount = 50;

/** x, y, bend, active. */
using NodeValues = std::array<float, 4>;
using CurveValues = std::array<std::optional<NodeValues>, nodeCount>;

constexpr NodeValues parkedNode { 1.0f, 1.0f, 1.0f, 0.0f };

// The order has to match NodeValues, since loading and saving pair the two by index.
std::array<ParameterRef, 4> findParameters (ParameterState& state, int lfo, int node)
{
    const auto [x, y, bend, active] = NodeParameters::find (state, CurveIds::lfo (lfo).node (node));
    return { x, y, bend, active };
}

std::optional<double> readNumber (TextScanner& scanner)
{
    // formatPointEntry writes numbers in quotes, but bare ones are read too. The character set
    // below only marks where a bare one ends; parseFiniteNumber decides whether it is a number.
    if (const auto quoted = scanner.takeQuoted())
        return parseFiniteNumber (*quoted);

    return parseFiniteNumber (scanner.takeWhile (
        [] (char c) { return std::string_view ("0123456789+-.eE").find (c) != std::string_view::npos; }));
}

// The key is a view, so an entry must not outlive the text that it was read from.
struct Entry
{
    std::string_view key;
    NodeValues values;
};

/** ["key", [x, y, bend, active]] */
std::optional<Entry> readEntry (TextScanner& scanner)
{
    const auto key = scanner.take ("[") ? scanner.takeQuoted() : std::nullopt;

    if (! key.has_value() || ! scanner.take (","))
        return std::nullopt;

    Entry entry { *key, {} };

    // The first value follows a "[" and the others a ",": std::exchange hands out the current
    // separator and leaves a comma for the next round.
    for (const auto* separator = "["; auto& value : entry.values)
    {
        const auto number = scanner.take (std::exchange (separator, ",")) ? readNumber (scanner) : std::nullopt;

        if (! number.has_value())
            return std::nullopt;

        // A value outside the parameters' range is pulled to its edge, not refused: 1.7 is read as
        // 1.
        value = static_cast<float> (std::clamp (*number, 0.0, 1.0));
    }

    return scanner.take ("]") && scanner.take ("]") ? std::optional (entry) : std::nullopt;
}

/** The file is JSON of one fixed shape. Reading just that shape leaves nothing that could nest deeply. */
std::optional<CurveValues> readCurve (std::string_view text)
{
    TextScanner scanner (text);
    CurveValues curve;

    // The loop ends at the first missing separator; the closing bracket is checked after it.
    for (int i = 0; scanner.take (i == 0 ? "[" : ","); ++i)
    {
        const auto entry = readEntry (scanner);

        if (! entry.has_value())
            return std::nullopt;

        // Entries are matched by key, so their order is free among the first nodeCount. A key that
        // comes twice there leaves another node without values, and the curve is refused. Later
        // entries are ignored, but still have to be well formed.
        for (int node = 0; i < nodeCount && node < nodeCount; ++node)
            if (entry->key == nodeTag (node).toRawUTF8())
                curve[static_cast<size_t> (node)] = entry->values;
    }

    const auto hasEveryNode = std::ranges::find (curve, std::optional<NodeValues>()) == curve.end();
    return hasEveryNode && scanner.take ("]") && scanner.isAtEnd() ? std::optional (curve) : std::nullopt;
}
} // namespace

GraphPresetManager::GraphPresetManager (ParameterState& parameterState, int lfoIndex)
    : PresetFolders ("GraphPresets", extension, [] (juce::StringArray& names) { names.sort (true); }),
      state (parameterState),
      lfo (lfoIndex)
{
}

bool GraphPresetManager::savePreset (const juce::File& file)
{
    if (! writePreset (file, serialiseGraph()))
        return false;

    currentPreset = nameOf (file);
    return true;
}

bool GraphPresetManager::loadPreset (const juce::String& name)
{
    // The preset's text lives only until the end of this statement, which is enough because the
    // curve holds numbers and no views.
    const auto curve = readCurve (readPreset (name).toRawUTF8());

    if (! curve.has_value())
        return false;

    // Has to outlive the loop below, so that all the nodes' changes fall within one edit.
    const UserEdit edit (state);

    for (int node = 0; const auto& values : *curve)
        for (size_t i = 0; const auto& parameter : findParameters (state, lfo, node++))
            parameter.set ((*values)[i++]);

    currentPreset = name;
    return true;
}

juce::String GraphPresetManager::serialiseGraph() const
{
    juce::StringArray entries;

    for (int node = 0; node < entryCount; ++node)
        entries.add (formatPointEntry (node));

    return "[ " + entries.joinIntoString (", ") + "]";
}

juce::String GraphPresetManager::formatPointEntry (int node) const
{
    auto values = parkedNode;

    // Entries from nodeCount on have no parameters behind them and keep the parked values.
    if (node < nodeCount)
        std::ranges::transform (findParameters (state, lfo, node), values.begin(), &ParameterRef::get);

    juce::StringArray texts;

    for (const auto value : values)
        texts.add (juce::var (static_cast<double> (value)).toString().quoted());

    return " [" + nodeTag (node).quoted() + ", [" + texts.joinIntoString (", ") + " ]]";
}
} // namespace Korvanth
