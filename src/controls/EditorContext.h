#pragma once

#include "core/ModulationContext.h"
#include "core/ParameterState.h"

namespace Korvanth
{
/** What every component of one editor shares: the way to the processor, and the one clock that follows it.

    Components do not listen to parameters, since a host changes those on any thread. They hold a ParameterWatcher,
    and the clock looks for changes on the message thread, never in the middle of a restore.
*/
class EditorContext final : private juce::Timer
{
public:
    /** Something that the clock asks, every 33 ms, to look for a change. */
    class Watcher
    {
    public:
        explicit Watcher (EditorContext& context) : watchers (context.watchers) { watchers.add (this); }
        virtual ~Watcher() { watchers.remove (this); }

        virtual void check() = 0;

    private:
        juce::ListenerList<Watcher>& watchers;

        JUCE_DECLARE_NON_COPYABLE (Watcher)
    };

    EditorContext (ParameterState& parameterState, ModulationContext& modulationContext)
        : state (parameterState),
          modulation (modulationContext)
    {
        startTimer (tickMs);
    }

    /** One tick of the clock, now. */
    void checkWatchers()
    {
        state.unlessRestoring ([this] { watchers.call (&Watcher::check); });
    }

    ParameterState& state;
    ModulationContext& modulation;

    /** True while the user drags a source's handle, which lights up the free drop boxes. */
    bool isDraggingSource = false;

    /** On the millisecond counter: until then the help line keeps a lasting warning. */
    juce::uint32 helpLineHeldUntil = 0;

private:
    static constexpr int tickMs = 33;

    void timerCallback() override { checkWatchers(); }

    juce::ListenerList<Watcher> watchers;
};
} // namespace Korvanth
