#pragma once

#include <juce_core/juce_core.h>

namespace Korvanth
{
/** Opens and closes the delay's flutter at random, every 2.5 to 6 seconds, and draws its rate as it opens.

    The timer runs on the message thread, but a host may prepare and destroy the gate on any thread. So the gate owns no
    juce::Timer: all gates share one, which has only a weak hold on the state that it changes.
*/
class FlutterGate
{
public:
    /** Closes the gate and starts the timer anew. The other calls need this one first, but for setRandomSeed. */
    void start (float amount);

    /** Takes effect at the next start. */
    void setRandomSeed (juce::int64 seed) noexcept { seeds.setSeed (seed); }

    /** Audio thread. A greater amount makes for faster rates. */
    void setAmount (float amount) noexcept;
    bool isOpen() const noexcept;
    float getRateHz() const noexcept;

    /** Message thread. Does what the timer does when it fires, and returns the milliseconds until it next would. */
    int draw();

private:
    struct State;
    class Clock;

    juce::Random seeds;
    std::shared_ptr<State> state;
};
} // namespace Korvanth
