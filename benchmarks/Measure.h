#pragma once

#include "support/Rig.h"

#include <benchmark/benchmark.h>

namespace Korvanth::Testing
{
inline constexpr double benchmarkSampleRate = 48000.0;
inline constexpr int benchmarkBlockSize = 512;

/** Times a function over blocks of noise at a level, and reports its cost per stereo frame: in nanoseconds, and in R,
    the cost of juce::dsp::Reverb in the same run. R makes figures from different machines comparable.
*/
void measureBlocks (benchmark::State& state, const std::function<void (Audio&)>& process,
                    int blockSize = benchmarkBlockSize, float level = 0.25f);

/** What the process holds on the heap. */
double heapMegabytes();

double millisecondsFor (const std::function<void()>& function);

/** How much more memory the process held at its peak while a function ran than before it: Linux's count of the
    pages in use, which JUCE's and the C library's caches do not hide.
*/
double peakMegabytesDuring (const std::function<void()>& function);
} // namespace Korvanth::Testing
