/*
 * Runs the registered benchmarks while the sandbox and JUCE's framework, both created first, are
 * alive, and returns 1 on unknown arguments.
 */
#include "support/Sandbox.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

int main (int argc, char** argv)
{
    const Korvanth::Testing::Sandbox sandbox;
    const juce::ScopedJuceInitialiser_GUI framework;

    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
