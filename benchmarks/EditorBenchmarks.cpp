/*
 * Measures what the editor costs: the message thread's load with the editor closed and open, the
 * time and memory of an opening, the time to follow a restored state, and the time of one click on
 * the next preset's arrow. The benchmarks open the editor through the processor of a Rig, show it
 * and flush its pending repaints, so that painting falls inside the timed span. Their results go
 * into the state's counters, because the loops also hold waiting and preparation that the
 * library's own time would include.
 */
#include "Measure.h"
#include "support/FullPatch.h"
#include "support/Window.h"

#include <ctime>
#include <thread>

using namespace Korvanth;
using namespace Korvanth::Testing;

namespace
{
/** The share of a core that the message thread takes while nobody touches anything. */
double percentOfACoreAtRest()
{
    constexpr int milliseconds = 5000;

    // This clock counts the calling thread alone, so the audio thread's work stays out of the
    // figure. Waiting for messages costs nothing here: 50 ms of work within the 5000 ms gives 1 %.
    const auto cpuMilliseconds = []
    {
        timespec time {};
        clock_gettime (CLOCK_THREAD_CPUTIME_ID, &time);
        return 1.0e3 * static_cast<double> (time.tv_sec) + 1.0e-6 * static_cast<double> (time.tv_nsec);
    };

    const auto start = cpuMilliseconds();
    runMessageLoop (milliseconds);
    return 100.0 * (cpuMilliseconds() - start) / milliseconds;
}

// Stands in for an audio device until a stop is requested. Each deadline is counted from the start
// and not from the previous block, so one late block does not push back those after it. With 512
// frames at 48 kHz, block 3 is due 32 ms after the start.
void playInRealTime (const std::stop_token& stop, Rig& rig)
{
    const std::chrono::duration<double> blockTime (rig.blockSize / rig.sampleRate);
    const auto start = std::chrono::steady_clock::now();

    for (int block = 1; ! stop.stop_requested(); ++block)
    {
        rig.render (noise (rig.blockSize, 0.25f));
        std::this_thread::sleep_until (start + block * blockTime);
    }
}

/** The editor over the full patch, playing. Run it alone to see the cost of a first opening. */
void Editor (benchmark::State& state)
{
    Rig rig;
    juce::MemoryBlock emptyPatch, fullPatch;
    // The empty state has to be taken before the full patch is loaded into the same processor.
    rig.processor->getStateInformation (emptyPatch);
    loadFullPatch (rig);
    rig.processor->getStateInformation (fullPatch);
    rig.prepare (benchmarkSampleRate, benchmarkBlockSize);

    // Declared after the rig and before the editor, so on leaving the editor goes first, then the
    // thread is stopped and joined, and only then does the rig that it renders go.
    const std::jthread audioThread (playInRealTime, std::ref (rig));
    std::unique_ptr<juce::AudioProcessorEditor> editor;

    const auto open = [&]
    {
        editor.reset (rig.processor->createEditorIfNeeded());
        show (*editor, editor->getWidth(), editor->getHeight());
        editor->getPeer()->performAnyPendingRepaintsNow();
    };

    const auto restore = [&] (const juce::MemoryBlock& data)
    {
        // The number of sliders tells when the editor has caught up, so a restore has to lead to a
        // different number than the one on show. Restoring the state already shown would be
        // reported as an error.
        const auto before = findAll<juce::Slider> (*editor).size();
        rig.processor->setStateInformation (data.getData(), static_cast<int> (data.getSize()));

        if (! runMessageLoopUntil ([&] { return findAll<juce::Slider> (*editor).size() != before; }))
            state.SkipWithError ("the editor did not follow the restore");

        editor->getPeer()->performAnyPendingRepaintsNow();
    };

    for ([[maybe_unused]] auto iteration : state)
    {
        // Taken before the editor exists, which holds because the benchmark is registered with a
        // single iteration.
        state.counters["% closed"] = percentOfACoreAtRest();

        const auto megabytesBefore = heapMegabytes();
        state.counters["open ms"] = millisecondsFor (open);
        // A second of messages lets the work that follows an opening pass before the load at rest
        // is taken.
        runMessageLoop (1000);
        state.counters["% at rest"] = percentOfACoreAtRest();
        state.counters["MB"] = heapMegabytes() - megabytesBefore;

        // The full patch is already loaded, so the editor has to be emptied first, outside the
        // timing, for the timed restore to change the number of sliders.
        restore (emptyPatch);
        state.counters["restore ms"] = millisecondsFor ([&] { restore (fullPatch); });
    }
}

/** The editor's first opening over a state whose five macros' names hold so many characters each. */
void EditorOverLongLabels (benchmark::State& state)
{
    juce::String labels;

    for (int macro = 0; macro < InletDefinitions::macroCount; ++macro)
        labels << "<PARAM id=\"" << macroLabelKey (macro) << "\" " << macroLabelKey (macro) << "=\""
               << juce::String::repeatedString ("W", static_cast<int> (state.range (0))) << "\"/>";

    juce::MemoryBlock data;
    juce::AudioProcessor::copyXmlToBinary (*juce::parseXML ("<valuetree>" + labels + "</valuetree>"), data);

    for ([[maybe_unused]] auto iteration : state)
    {
        Rig rig;
        rig.processor->setStateInformation (data.getData(), static_cast<int> (data.getSize()));
        std::unique_ptr<juce::AudioProcessorEditor> editor;

        const auto open = [&]
        {
            editor.reset (rig.processor->createEditorIfNeeded());
            show (*editor, editor->getWidth(), editor->getHeight());
            editor->getPeer()->performAnyPendingRepaintsNow();
        };

        double milliseconds = 0.0;
        // The timing sits inside the memory measurement, so trimming the heap and reading the
        // process's status do not count as opening time.
        state.counters["MB"] = peakMegabytesDuring ([&] { milliseconds = millisecondsFor (open); });
        state.counters["open ms"] = milliseconds;
    }
}

/** One click on the next preset's arrow, past as many damaged files as the argument before a good preset: a pack made
    for something else, say. Listing the presets is measured as well, as the least that a step can cost.
*/
void PresetStepPastDamagedFiles (benchmark::State& state)
{
    Rig rig;
    auto& presets = rig.processor->getPresetManager();
    // The damaged files' folder comes first by name, and the check after the click confirms that
    // the step ended at the good preset.
    const auto damaged = presets.getSaveFolder().getChildFile ("Attic"),
               good = presets.getSaveFolder().getChildFile ("Bass");

    for (const auto& folder : { damaged, good })
        folder.createDirectory();

    for (int i = 0; i < state.range (0); ++i)
        damaged.getChildFile ("Foreign " + juce::String (i) + ".rvl").replaceWithText ("<patch/>");

    if (! presets.savePreset (good.getChildFile ("Good.rvl")))
        state.SkipWithError ("the good preset could not be saved");

    std::unique_ptr<juce::AudioProcessorEditor> editor (rig.processor->createEditorIfNeeded());
    show (*editor, editor->getWidth(), editor->getHeight());
    auto& next = findWithId (*editor, "PRST.ID.NXT");
    User user;

    for ([[maybe_unused]] auto iteration : state)
    {
        state.counters["step ms"] = millisecondsFor ([&] { user.click (next); });

        if (presets.getCurrentPreset() != "Good")
            state.SkipWithError ("the step did not reach the good preset");

        state.counters["listing ms"] = millisecondsFor ([&] { benchmark::DoNotOptimize (presets.getAllPresets()); });
    }

    // The editor closes before the files go, and the reference to its arrow is not used after
    // this. Deleting both folders leaves the next argument's run with its own files only.
    editor.reset();

    for (const auto& folder : { damaged, good })
        folder.deleteRecursively();
}
} // namespace

BENCHMARK (Editor)->Iterations (1)->Unit (benchmark::kSecond);
BENCHMARK (EditorOverLongLabels)->Arg (10)->Arg (1'000'000)->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK (PresetStepPastDamagedFiles)->Arg (1000)->Arg (5000)->Iterations (1)->Unit (benchmark::kMillisecond);
