#include "engines/delay/FlutterGate.h"

#include "core/Relaxed.h"

#include <juce_events/juce_events.h>

namespace Korvanth
{
namespace
{
constexpr int shortestIntervalMs = 2500, intervalSpreadMs = 3500;
constexpr auto firstRateHz = 0.17f;
} // namespace

struct FlutterGate::State
{
    int draw() noexcept
    {
        constexpr auto slowestHz = 0.07f, amountHz = 0.15f, randomHz = 0.17f;

        isOpen = random.nextFloat() >= 0.5f;

        if (isOpen)
        {
            intervalMs = static_cast<int> (random.nextFloat() * intervalSpreadMs + shortestIntervalMs);
            rateHz = (randomHz * random.nextFloat() + amountHz) * amount + slowestHz;
        }

        return intervalMs;
    }

    juce::Random random;
    int intervalMs = shortestIntervalMs;
    Relaxed<float> amount, rateHz;
    Relaxed<bool> isOpen;
};

void FlutterGate::start (float amount)
{
    state = std::make_shared<State>();
    state->random.setSeed (seeds.nextInt64());
    state->amount = amount;
    state->rateHz = firstRateHz;
    scheduleDraw (state, shortestIntervalMs);
}

void FlutterGate::scheduleDraw (std::weak_ptr<State> target, int milliseconds)
{
    juce::Timer::callAfterDelay (milliseconds,
                                 [target]
                                 {
                                     if (const auto living = target.lock())
                                         scheduleDraw (target, living->draw());
                                 });
}

void FlutterGate::setAmount (float amount) noexcept
{
    state->amount = amount;
}

bool FlutterGate::isOpen() const noexcept
{
    return state->isOpen;
}

float FlutterGate::getRateHz() const noexcept
{
    return state->rateHz;
}

int FlutterGate::draw()
{
    return state->draw();
}
} // namespace Korvanth
