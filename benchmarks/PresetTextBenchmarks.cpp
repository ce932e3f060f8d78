#include "Measure.h"
#include "core/PresetFolders.h"
#include "core/TextFile.h"
#include "processor/PresetManager.h"

using namespace Korvanth;
using namespace Korvanth::Testing;

namespace
{
enum class Encoding
{
    utf8,
    windows1252,
    utf16
};

/** The longest preset that is read, nearly all of it one macro's label, as a text editor may have left it, and read as
    the arrows and the menu read it. In Windows-1252 each of the label's bytes is a character of two or three bytes in
    UTF-8.
*/
void ReadPresetText (benchmark::State& state, Encoding encoding, char labelByte, size_t bytesInUtf8)
{
    const std::string_view before = R"(<valuetree><PARAM id="M1.LBL" M1.LBL=")", after = R"("/></valuetree>)";
    // As long as a preset's file and its text may be.
    const auto textBytes =
        encoding == Encoding::utf16 ? (PresetFolders::largestText - 2) / 2 : PresetFolders::largestText;
    const auto labelLength = (textBytes - before.size() - after.size()) / bytesInUtf8;
    const auto file = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("Long label.rvl");

    {
        auto bytes = std::string (before) + std::string (labelLength, labelByte) + std::string (after);

        if (encoding == Encoding::utf16)
        {
            std::string units = "\xff\xfe";

            for (const auto byte : bytes)
                units += { byte, '\0' };

            bytes = std::move (units);
        }

        file.replaceWithData (bytes.data(), bytes.size());
    }

    juce::String text;

    for ([[maybe_unused]] auto iteration : state)
    {
        text = {};
        double milliseconds = 0.0;
        state.counters["x size"] =
            peakMegabytesDuring (
                [&]
                { milliseconds = millisecondsFor ([&] { text = TextFile::read (file, PresetFolders::largestText); }); })
            * 1.0e6 / static_cast<double> (file.getSize());
        state.counters["ms"] = milliseconds;
    }

    if (text.getNumBytesAsUTF8() != before.size() + labelLength * bytesInUtf8 + after.size())
        state.SkipWithError ("the text was not read whole");

    file.deleteFile();
}

/** A whole load, as an arrow's step makes it, of the longest presets that are taken: a head, bytes of the same
    character, and a tail, in Windows-1252 or in UTF-8, in all as many bytes as may be read as the text of a preset,
    less the room that a foreign value leaves for what the plug-in may write into the tree.
*/
void LoadLongPreset (benchmark::State& state, std::string_view head, char byte, size_t bytesInUtf8,
                     std::string_view tail, size_t room)
{
    Rig rig;
    auto& presets = rig.processor->getPresetManager();
    const auto count = (PresetFolders::largestText - room - head.size() - tail.size()) / bytesInUtf8;
    const auto bytes = std::string (head) + std::string (count, byte) + std::string (tail);
    const auto file = presets.getSaveFolder().getChildFile ("Long.rvl");
    file.replaceWithData (bytes.data(), bytes.size());

    for ([[maybe_unused]] auto iteration : state)
    {
        auto isLoaded = false;
        double milliseconds = 0.0;
        state.counters["x size"] =
            peakMegabytesDuring ([&]
                                 { milliseconds = millisecondsFor ([&] { isLoaded = presets.loadPreset ("Long"); }); })
            * 1.0e6 / static_cast<double> (bytes.size());
        state.counters["ms"] = milliseconds;

        if (! isLoaded)
            state.SkipWithError ("the preset was refused");
    }

    file.deleteFile();
}
} // namespace

BENCHMARK_CAPTURE (LoadLongPreset, ForeignValue, "<valuetree><a b='", 'a', 1, "'/></valuetree>", 2 << 20)
    ->Iterations (3)
    ->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (LoadLongPreset, LabelInWindows1252, R"(<valuetree><PARAM id="M1.LBL" M1.LBL=")", '\xe9', 2,
                   R"("/></valuetree>)", 0)
    ->Iterations (3)
    ->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (LoadLongPreset, CommentInWindows1252, "<valuetree><!-- ", '\x80', 3, " --></valuetree>", 0)
    ->Iterations (3)
    ->Unit (benchmark::kMillisecond);

BENCHMARK_CAPTURE (ReadPresetText, Utf8, Encoding::utf8, 'a', 1)->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (ReadPresetText, Windows1252Of2Bytes, Encoding::windows1252, '\xe9', 2)
    ->Iterations (1)
    ->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (ReadPresetText, Windows1252Of3Bytes, Encoding::windows1252, '\x80', 3)
    ->Iterations (1)
    ->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (ReadPresetText, Utf16, Encoding::utf16, 'a', 1)->Iterations (1)->Unit (benchmark::kMillisecond);
