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
    int intervalMs = shortestIntervalMs, remainingMs = shortestIntervalMs;
    Relaxed<float> amount, rateHz;
    Relaxed<bool> isOpen;
};

/** One timer for all the gates. JUCE deletes it when the last instance of the plug-in goes. */
class FlutterGate::Clock final : private juce::Timer, private juce::DeletedAtShutdown
{
public:
    ~Clock() override
    {
        stopTimer();
        clearSingletonInstance();
    }

    void add (std::weak_ptr<State> gate)
    {
        const juce::ScopedLock scopedLock (lock);
        forgetExpiredGates(); // here too, since a host may keep the message thread busy for as long as it likes
        gates.push_back (std::move (gate));

        if (! isTimerRunning())
            startTimer (tickMs);
    }

    JUCE_DECLARE_SINGLETON_INLINE (Clock, false)

private:
    static constexpr int tickMs = 100;

    void timerCallback() override
    {
        const juce::ScopedLock scopedLock (lock);
        forgetExpiredGates();

        for (const auto& gate : gates)
            if (const auto living = gate.lock(); living != nullptr && (living->remainingMs -= tickMs) <= 0)
                living->remainingMs += living->draw();

        if (gates.empty())
            stopTimer();
    }

    void forgetExpiredGates()
    {
        std::erase_if (gates, [] (const auto& gate) { return gate.expired(); });
    }

    juce::CriticalSection lock;
    std::vector<std::weak_ptr<State>> gates;
};

void FlutterGate::start (float amount)
{
    state = std::make_shared<State>();
    state->random.setSeed (seeds.nextInt64());
    state->amount = amount;
    state->rateHz = firstRateHz;
    Clock::getInstance()->add (state);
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
