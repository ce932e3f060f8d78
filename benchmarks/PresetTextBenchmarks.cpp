#include "Measure.h"
#include "core/PresetFolders.h"
#include "core/TextFile.h"

#include <fstream>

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

/** A line of the process's status, in bytes. */
double statusBytes (const std::string& key)
{
    std::ifstream status ("/proc/self/status");

    for (std::string line; std::getline (status, line);)
        if (line.starts_with (key + ":"))
            return 1024.0 * std::stod (line.substr (key.size() + 1)); // given in kB

    return 0.0;
}

/** The most memory that a function holds at once, beyond what was held before. */
double peakBytesDuring (const std::function<void()>& function)
{
    std::ofstream ("/proc/self/clear_refs") << "5"; // starts the peak over from now
    const auto before = statusBytes ("VmRSS");
    function();
    return statusBytes ("VmHWM") - before;
}

/** A preset as long as one may be, nearly all of it one macro's label, as a text editor may have left it, and read as
    the arrows and the menu read it. In Windows-1252 each of the label's bytes is a character of two or three bytes in
    UTF-8.
*/
void ReadPresetText (benchmark::State& state, Encoding encoding, char labelByte, size_t bytesInUtf8)
{
    const std::string_view before = R"(<valuetree><PARAM id="M1.LBL" M1.LBL=")", after = R"("/></valuetree>)";
    const auto characters =
        encoding == Encoding::utf16 ? (PresetFolders::largestText - 2) / 2 : PresetFolders::largestText;
    const auto labelLength = characters - before.size() - after.size();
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

    const auto size = file.getSize();
    juce::String text;

    for ([[maybe_unused]] auto iteration : state)
    {
        text = {};
        const auto start = juce::Time::getMillisecondCounterHiRes();
        const auto peak = peakBytesDuring ([&] { text = TextFile::read (file, size); });
        state.counters["ms"] = juce::Time::getMillisecondCounterHiRes() - start;
        state.counters["times its size"] = peak / static_cast<double> (size);
    }

    if (text.getNumBytesAsUTF8() != before.size() + labelLength * bytesInUtf8 + after.size())
        state.SkipWithError ("the text was not read whole");

    file.deleteFile();
}
} // namespace

BENCHMARK_CAPTURE (ReadPresetText, Utf8, Encoding::utf8, 'a', 1)->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (ReadPresetText, Windows1252Of2Bytes, Encoding::windows1252, '\xe9', 2)
    ->Iterations (1)
    ->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (ReadPresetText, Windows1252Of3Bytes, Encoding::windows1252, '\x80', 3)
    ->Iterations (1)
    ->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (ReadPresetText, Utf16, Encoding::utf16, 'a', 1)->Iterations (1)->Unit (benchmark::kMillisecond);
