/*
 * Measures the whole processor: creating it, saving and restoring its state, taking or refusing
 * very long states, and rendering audio. The first three run for the plug-in and for a bare JUCE
 * processor with a copy of its parameters, so the difference is what the plug-in adds. Average
 * rendering costs come from measureBlocks, while the slowest-block benchmark times each block
 * itself. The long states are written by hand in JUCE's binary form, and a parameter's value shows
 * whether each was taken.
 */
#include "Measure.h"
#include "core/PresetFolders.h"
#include "support/FullPatch.h"

using namespace Korvanth;
using namespace Korvanth::Testing;

namespace
{
/** The yardstick for creating, saving and restoring: nothing but JUCE's parameter state, with our parameters. */
class BareProcessor final : public juce::AudioProcessorGraph::AudioGraphIOProcessor
{
public:
    // The model is read only while the layout is built, so it need not outlive this object.
    explicit BareProcessor (const juce::AudioProcessor& model)
        : AudioGraphIOProcessor (audioInputNode),
          state (*this, nullptr, ParameterState::treeType, copyLayout (model))
    {
    }

    void getStateInformation (juce::MemoryBlock& data) override
    {
        copyXmlToBinary (*state.copyState().createXml(), data);
    }

    void setStateInformation (const void* data, int size) override
    {
        // Expects data in the form that getStateInformation writes, as the parsed XML is
        // dereferenced at once.
        state.replaceState (juce::ValueTree::fromXml (*getXmlFromBinary (data, size)));
    }

private:
    static juce::AudioProcessorValueTreeState::ParameterLayout copyLayout (const juce::AudioProcessor& model)
    {
        ParameterList list;

        for (const auto* untyped : model.getParameters())
        {
            // The cast relies on the model's parameters all being ranged ones, as those of a JUCE
            // parameter state are.
            const auto& parameter = *static_cast<const juce::RangedAudioParameter*> (untyped);
            // The default is stored as a proportion from 0 to 1 and is converted to the
            // parameter's own units. In a linear range from -60 to 0, a default of 0.5 becomes
            // -30.
            list.addFloat (parameter.paramID, parameter.name, parameter.getNormalisableRange(),
                           parameter.convertFrom0to1 (parameter.getDefaultValue()));
        }

        return std::move (list).toLayout();
    }

    juce::AudioProcessorValueTreeState state;
};

enum class Subject
{
    vellicor,
    bareJuce
};

// The model matters only to the bare processor, which copies its parameters. The plug-in's
// processor brings its own.
std::unique_ptr<juce::AudioProcessor> create (Subject subject, const Rig& model)
{
    if (subject == Subject::bareJuce)
        return std::make_unique<BareProcessor> (*model.processor);

    return std::make_unique<TemplateProcessor>();
}

void Create (benchmark::State& state, Subject subject)
{
    const Rig model;

    for ([[maybe_unused]] auto iteration : state)
    {
        auto processor = create (subject, model);
        // Destruction is kept out of the timing, so the figure is that of creation alone.
        state.PauseTiming();
        processor.reset();
        state.ResumeTiming();
    }
}

void Save (benchmark::State& state, Subject subject)
{
    // The temporary Rig is gone once this line ends. It serves only as the model during creation.
    const auto processor = create (subject, Rig());
    juce::MemoryBlock data;

    for ([[maybe_unused]] auto iteration : state)
        processor->getStateInformation (data);
}

void Restore (benchmark::State& state, Subject subject)
{
    const auto processor = create (subject, Rig());
    juce::MemoryBlock data;
    processor->getStateInformation (data);

    for ([[maybe_unused]] auto iteration : state)
        processor->setStateInformation (data.getData(), static_cast<int> (data.getSize()));
}

/** A state's text of so many bytes: a master volume of -6 dB, a head, a piece repeated, and a tail. */
struct LongText
{
    // The views do not own their text, so it has to outlive them, as the string literals in the
    // registrations do.
    std::string_view head, piece, tail;
    size_t bytes;

    std::string text() const
    {
        auto text = R"(<valuetree><PARAM id="A.HDR.VLM" value="-6"/>)" + std::string (head);

        // Adds whole pieces while the tail still fits, then fills the rest with spaces, so the
        // text has exactly the wanted length and no piece is cut. With pieces of 4 bytes at most 3
        // spaces are needed. The length has to be at least that of the volume, head and tail
        // together, or the unsigned subtraction wraps round.
        while (text.size() + piece.size() + tail.size() <= bytes)
            text += piece;

        return text + std::string (bytes - text.size() - tail.size(), ' ') + std::string (tail);
    }
};

constexpr size_t largestText = PresetFolders::largestText;

/** What a tree's text may hold beside a foreign value, to leave room for all that the plug-in may write into it. */
constexpr size_t roomForThePatch = 2 << 20;

/** A restore of the longest states that are taken, or of one that is refused for its length: its cost beyond the
    data that the host holds, in time and in memory, as many times the text's length.
*/
void RestoreLongText (benchmark::State& state, LongText longText, bool isTaken)
{
    Rig rig;
    const auto text = longText.text();
    juce::MemoryOutputStream data;
    // The layout that JUCE's copyXmlToBinary produces: a marker, the text's length without the
    // closing zero, the text, and the zero.
    data.writeInt (0x21324356); // "VC2!"
    data.writeInt (static_cast<int> (text.size()));
    data.write (text.data(), text.size());
    data.writeByte (0);

    for ([[maybe_unused]] auto iteration : state)
    {
        // Set back before each restore, so that -6 dB afterwards proves that this very iteration's
        // state was taken.
        rig.set (InletMETADefinitions::masterVolumeId, 0.0f);
        double milliseconds = 0.0;
        // The peak beyond what was held before, as a multiple of the text's length: 200 MB more
        // for a text of 100 MB gives 2.
        state.counters["x size"] =
            peakMegabytesDuring (
                [&]
                {
                    milliseconds = millisecondsFor (
                        [&] {
                            rig.processor->setStateInformation (data.getData(), static_cast<int> (data.getDataSize()));
                        });
                })
            * 1.0e6 / static_cast<double> (text.size());
        state.counters["ms"] = milliseconds;

        // A taken state leaves the volume at -6, so the sum is about 0. After a refused one it is
        // still 0 and the sum is 6. Either outcome is an error when the other was expected.
        if ((std::abs (rig.get (InletMETADefinitions::masterVolumeId) + 6.0f) < 0.01f) != isTaken)
            state.SkipWithError (isTaken ? "the state was refused" : "the state was taken");
    }
}

void measureRig (benchmark::State& state, Rig& rig, int blockSize = benchmarkBlockSize)
{
    juce::MidiBuffer noMidi;
    // Prepared with the same block size that measureBlocks then feeds.
    rig.prepare (benchmarkSampleRate, blockSize);
    measureBlocks (
        state, [&] (Audio& block) { rig.processBlock (block, noMidi); }, blockSize);
}

void EmptyChains (benchmark::State& state)
{
    Rig rig;
    drawAllLfos (rig);
    measureRig (state, rig);
}

void FullPatch (benchmark::State& state)
{
    Rig rig;
    loadFullPatch (rig);
    measureRig (state, rig, static_cast<int> (state.range (0)));
}

/** What decides whether the audio drops out is not the mean but the worst block. */
void FullPatchSlowestBlockInAThousand (benchmark::State& state)
{
    constexpr size_t blockCount = 10000;
    const auto blockSize = static_cast<int> (state.range (0));

    Rig rig;
    loadFullPatch (rig);
    rig.prepare (benchmarkSampleRate, blockSize);

    const auto input = noise (blockSize, 0.25f);
    auto block = input;
    juce::MidiBuffer noMidi;
    std::vector<double> milliseconds;

    for ([[maybe_unused]] auto iteration : state)
    {
        // The first iteration collects all the blocks, and a further one would find the list full
        // and add nothing, hence the single iteration in the registration.
        while (milliseconds.size() < blockCount)
        {
            // Processing overwrites the block, so the input is restored before the clock starts.
            // The existing memory is kept, which avoids an allocation for each block.
            block.makeCopyOf (input, true);
            // Elapsed time and not processor time, so interruptions by the system count as they
            // would in a host.
            const auto start = juce::Time::getMillisecondCounterHiRes();
            rig.processBlock (block, noMidi);
            milliseconds.push_back (juce::Time::getMillisecondCounterHiRes() - start);
        }
    }

    std::ranges::sort (milliseconds, std::greater());
    // Sorted from the slowest down, index 9 of 10000 is the tenth slowest: one block in a thousand
    // took at least this long.
    const auto slowest = milliseconds[blockCount / 1000 - 1];
    state.counters["ms"] = slowest;
    // A block of 512 frames at 48 kHz lasts 10.67 ms, so 1.07 ms is about 10 %. With 64 frames
    // there are only 1.33 ms to spend.
    state.counters["% of the block"] = 100.0 * slowest / (1000.0 * blockSize / benchmarkSampleRate);
}
} // namespace

BENCHMARK (EmptyChains);
BENCHMARK (FullPatch)->Arg (512)->Arg (64);
BENCHMARK (FullPatchSlowestBlockInAThousand)->Arg (512)->Arg (64)->Iterations (1)->Unit (benchmark::kSecond);
BENCHMARK_CAPTURE (Create, Vellicor, Subject::vellicor)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (Create, BareJuce, Subject::bareJuce)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (Save, Vellicor, Subject::vellicor)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (Save, BareJuce, Subject::bareJuce)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (Restore, Vellicor, Subject::vellicor)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (Restore, BareJuce, Subject::bareJuce)->Unit (benchmark::kMillisecond);
// The preprocessor splits the braces at their commas, but the macro passes its variable arguments
// on together, so they arrive as one LongText. Each reference of 4 bytes stands for a single
// character of the label.
BENCHMARK_CAPTURE (RestoreLongText, LabelOfReferences,
                   { R"(<PARAM id="M1.LBL" M1.LBL=")", "&lt;", "\"/></valuetree>", largestText }, true)
    ->Iterations (3)
    ->Unit (benchmark::kMillisecond);
// Shorter by the room for the patch, because the foreign value stays beside what the plug-in
// writes.
BENCHMARK_CAPTURE (RestoreLongText, ForeignValue,
                   { "<a b='", "aaaa", "'/></valuetree>", largestText - roomForThePatch }, true)
    ->Iterations (3)
    ->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (RestoreLongText, Comment, { "<!-- ", "\xc3\xa9", " --></valuetree>", largestText }, true)
    ->Iterations (3)
    ->Unit (benchmark::kMillisecond);
// The last argument expects a refusal, so this shows what turning away an overlong state costs.
BENCHMARK_CAPTURE (RestoreLongText, RefusedLabel,
                   { R"(<PARAM id="M1.LBL" M1.LBL=")", "&lt;", "\"/></valuetree>", 100'000'000 }, false)
    ->Iterations (3)
    ->Unit (benchmark::kMillisecond);
