/*
 * Measures the cost of every variant of every effect kind in three scenes, and the heap that a
 * prepared Rig takes. The variants are registered while the program's static objects are
 * initialised, so they are known before main starts the library. Each run sets up a SlotRig,
 * prepares it, warms it up and then leaves the timing to measureBlocks.
 */
#include "Measure.h"
#include "support/SlotRig.h"

namespace Korvanth::Testing
{
namespace
{
// At 512 frames and 48 kHz this is 6.4 seconds of audio.
constexpr int measuredBlocks = 600;

/** Long enough for the ramps that run after prepare to end. */
constexpr int warmUpLength = 1 << 16;

enum class Scene
{
    defaults,
    buttonsOn,
    // Warms up with loud noise and then measures on zeros, so the effect works on what its own
    // state still holds.
    silenceAfterSignal
};

/** Wakes what rests at the defaults: oversampling, ping-pong, the latch, the glitch and whatever S05 adds. */
void switchEverythingOn (SlotRig& rig)
{
    rig.setButton (1, true);
    rig.setButton (2, true);
    rig.setSlider (5, 0.5f);
    rig.bindFirstButton (0);
    rig.context.curveOutput[0] = 0.25f;
    rig.context.curveCycle[0] = 1.0f;
}

void measureSlot (benchmark::State& state, EffectKind kind, int variant, Scene scene)
{
    constexpr auto signalLevel = 0.25f, loudLevel = 1.0f;
    const auto isSilent = scene == Scene::silenceAfterSignal;

    SlotRig rig (kind);
    rig.selectVariant (variant);

    // The switches are set before prepare, and the warm-up of 65536 frames, about 1.4 seconds,
    // then runs with them on, so the measured blocks do not include the change.
    if (scene == Scene::buttonsOn)
        switchEverythingOn (rig);

    rig.prepare (benchmarkSampleRate, benchmarkBlockSize);
    rig.render (noise (warmUpLength, isSilent ? loudLevel : signalLevel));
    measureBlocks (
        state, [&] (Audio& block) { rig.processBlock (block); }, benchmarkBlockSize, isSilent ? 0.0f : signalLevel);
}

/** Names them like "Slot/Delay/6 Multi-Tap Triple". The number tells apart the filters that share a name. */
bool registerEveryVariant (const juce::String& family, Scene scene)
{
    for (const auto kind : allEffectKinds)
    {
        const auto& description = EffectDescription::of (kind);
        const auto names = description.getAllTypeNames();

        for (int variant = 0; variant < names.size(); ++variant)
        {
            const auto name = family + "/" + description.name + "/" + juce::String (variant) + " " + names[variant]
                              + (variant == description.defaultVariant ? " (default)" : "");

            benchmark::RegisterBenchmark (name.toRawUTF8(), measureSlot, kind, variant, scene)
                ->Iterations (measuredBlocks)
                ->Unit (benchmark::kMicrosecond);
        }
    }

    // The result is true so that the chain of && below goes on to the next scene.
    return true;
}

[[maybe_unused]] const auto areRegistered = registerEveryVariant ("Slot", Scene::defaults)
                                            && registerEveryVariant ("SlotWithButtonsOn", Scene::buttonsOn)
                                            && registerEveryVariant ("SlotInSilence", Scene::silenceAfterSignal);

void MemoryOfAPreparedInstance (benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
    {
        const auto before = heapMegabytes();
        Rig rig;
        rig.prepare (benchmarkSampleRate, static_cast<int> (state.range (0)));
        // Read while the rig is still alive, since its memory is given back at the end of the
        // iteration.
        state.counters["MB"] = heapMegabytes() - before;
    }
}

BENCHMARK (MemoryOfAPreparedInstance)->Arg (512)->Arg (8192)->Iterations (1)->Unit (benchmark::kMillisecond);
} // namespace
} // namespace Korvanth::Testing
