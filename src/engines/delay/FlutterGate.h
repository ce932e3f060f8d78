#pragma once

#include <juce_core/juce_core.h>

namespace Korvanth
{
/** Opens and closes the delay's flutter at random, every 2.5 to 6 seconds of audio, and draws its rate as it opens. */
class FlutterGate
{
public:
    /** Closes the gate, until a first draw after the shortest interval. */
    void reset() noexcept;
    void setRandomSeed (juce::int64 seed) noexcept { random.setSeed (seed); }

    /** Lets time pass. A greater amount, in 0..1, makes for faster rates. */
    void advance (double seconds, float amount) noexcept;

    bool isOpen() const noexcept { return open; }
    float getRateHz() const noexcept { return rateHz; }

private:
    void draw (float amount) noexcept;

    juce::Random random;
    bool open = false;
    float rateHz = 0.0f;
    int intervalMs = 0;
    double remainingMs = 0.0;
};
} // namespace Korvanth
