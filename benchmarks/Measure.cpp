/*
 * Supplies the benchmarks' clocks and memory counters. measureBlocks drives a function through a
 * Feeder, divides the processor time by the frames, and then sends the same kind of input through
 * JUCE's reverb to get the ratio R. Heap figures come from the C library's allocator, peak figures
 * from the kernel's account of the process under /proc.
 */
#include "Measure.h"

#include <ctime>
#include <fstream>
#include <malloc.h>

namespace Korvanth::Testing
{
namespace
{
// A block may be no longer than this. It holds 64 blocks of 512 frames before the noise repeats.
constexpr int inputLength = 1 << 15;

/** Feeds a function one block after another from a loop of noise. */
class Feeder
{
public:
    Feeder (int blockSize, float level)
        : input (noise (inputLength, level)),
          block (InletDefinitions::channelCount, blockSize)
    {
    }

    void feed (const std::function<void (Audio&)>& process)
    {
        const auto length = block.getNumSamples();
        // Moves on before copying, and returns to the start when the next block would not fit
        // whole. With 512 frames, position 31744 goes on to 32256, which ends exactly at 32768,
        // and from there it returns to 0.
        position = position + 2 * length > inputLength ? 0 : position + length;

        // The function works in place, so each call needs fresh input. The copy is part of both
        // the measured figure and the reverb's.
        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            block.copyFrom (channel, 0, input, channel, position, length);

        const juce::ScopedNoDenormals noDenormals;
        process (block);
        benchmark::DoNotOptimize (block.getReadPointer (0));
    }

private:
    Audio input, block;
    int position = 0;
};

double cpuNanoseconds()
{
    // Processor time of the whole process, so work on other threads counts and sleeping does not.
    return 1.0e9 * static_cast<double> (std::clock()) / CLOCKS_PER_SEC;
}

/** Measured anew for each figure, so that both see the machine in the same mood. */
double reverbNanosecondsPerFrame()
{
    constexpr int blocks = 2000;

    juce::dsp::Reverb reverb;
    reverb.prepare ({ benchmarkSampleRate, benchmarkBlockSize, InletDefinitions::channelCount });
    Feeder feeder (benchmarkBlockSize, 0.25f);
    const auto start = cpuNanoseconds();

    for (int i = 0; i < blocks; ++i)
        feeder.feed ([&] (Audio& block) { processInPlace (reverb, block); });

    return (cpuNanoseconds() - start) / (blocks * benchmarkBlockSize);
}
} // namespace

void measureBlocks (benchmark::State& state, const std::function<void (Audio&)>& process, int blockSize, float level)
{
    Feeder feeder (blockSize, level);
    const auto start = cpuNanoseconds();

    for ([[maybe_unused]] auto iteration : state)
        feeder.feed (process);

    // 600 iterations of 512 frames divide the time by 307200.
    const auto perFrame = (cpuNanoseconds() - start) / static_cast<double> (state.iterations() * blockSize);
    state.counters["ns/frame"] = perFrame;
    state.counters["R"] = perFrame / reverbNanosecondsPerFrame();
}

double heapMegabytes()
{
    // Large allocations are mapped on their own and appear only in the second field, so long
    // buffers would be missed without it.
    const auto heap = mallinfo2();
    return static_cast<double> (heap.uordblks + heap.hblkhd) / 1.0e6;
}

double millisecondsFor (const std::function<void()>& function)
{
    const auto start = juce::Time::getMillisecondCounterHiRes();
    function();
    return juce::Time::getMillisecondCounterHiRes() - start;
}

double peakMegabytesDuring (const std::function<void()>& function)
{
    const auto kilobytes = [] (const char* field)
    {
        // A line such as "VmRSS:   1234 kB" yields 1234, as the number ends at the space.
        const auto status = juce::File ("/proc/self/status").loadFileAsString();
        return status.fromFirstOccurrenceOf (field, false, false).trimStart().getLargeIntValue();
    };

    // Hands free heap pages back to the system first. Otherwise the function could reuse pages
    // already counted in the starting figure, and its use would look smaller.
    malloc_trim (0);
    std::ofstream ("/proc/self/clear_refs") << "5"; // the peak starts again from here
    const auto before = kilobytes ("VmRSS:");
    function();
    return static_cast<double> (kilobytes ("VmHWM:") - before) / 1.0e3;
}
} // namespace Korvanth::Testing
