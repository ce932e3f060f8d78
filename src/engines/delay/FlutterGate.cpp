/*
 * Counts down audio time and, when it runs out, tosses a coin for the gate's next state.
 */
#include "engines/delay/FlutterGate.h"

namespace Korvanth
{
namespace
{
constexpr int shortestIntervalMs = 2500, intervalSpreadMs = 3500;
} // namespace

void FlutterGate::reset() noexcept
{
    constexpr auto firstRateHz = 0.17f;

    open = false;
    rateHz = firstRateHz;
    remainingMs = intervalMs = shortestIntervalMs;
}

void FlutterGate::advance (double seconds, float amount) noexcept
{
    remainingMs -= 1000.0 * seconds;

    if (remainingMs <= 0.0)
    {
        draw (amount);
        // Adding carries the overshoot on: with 3 ms left, a 10 ms block and a 2500 ms interval,
        // 2493 ms remain.
        remainingMs += intervalMs;
    }
}

void FlutterGate::draw (float amount) noexcept
{
    constexpr auto slowestHz = 0.07f, amountHz = 0.15f, randomHz = 0.17f;

    open = random.nextFloat() >= 0.5f;

    // A closing draw keeps the interval and the rate of the last opening.
    if (open)
    {
        intervalMs = static_cast<int> (random.nextFloat() * intervalSpreadMs + shortestIntervalMs);
        rateHz = (randomHz * random.nextFloat() + amountHz) * amount + slowestHz;
    }
}
} // namespace Korvanth
