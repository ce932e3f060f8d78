#include "product/DamagedStates.h"
#include "product/Outside.h"

#include <gtest/gtest.h>

using namespace Korvanth::Host;
using namespace Korvanth::Testing;

namespace
{
/** One instance, which is given damaged states in turn, and what it must hold after each. */
class Restorer
{
public:
    Restorer()
    {
        LoadedPlugin original;
        setAtRandom (original, 1);
        original->getBypassParameter()->setValue (1.0f);
        saved.state = original.saveState();

        // A restore snaps each value to its range's steps, and takes it from its text.
        original.restoreState (saved.state);
        saved.values = patchOf (original);

        defaults.state = plugin.saveState();
        defaults.values = patchOf (plugin);
        plugin->prepareToPlay (48000.0, 512);
    }

    void expectSurvives (const DamagedState& damaged)
    {
        SCOPED_TRACE (damaged.description.toStdString());

        // The patch that a restore keeps must differ from the one that it would restore.
        if (patchOf (plugin) == saved.values)
            plugin.restoreState (defaults.state);

        const auto before = patchOf (plugin);
        plugin.restoreState (damaged.bytes);
        const auto after = patchOf (plugin);
        const auto kept = after == before, restored = after == saved.values;

        switch (damaged.expected)
        {
            case DamagedState::Expected::kept: EXPECT_TRUE (kept); break;
            case DamagedState::Expected::restored: EXPECT_TRUE (restored); break;
            case DamagedState::Expected::keptOrRestored: EXPECT_TRUE (kept || restored); break;
            case DamagedState::Expected::anyPatch: break;
        }

        expectPlaysOn();
    }

    /** After all the damage, the intact state restores the whole tree as it was saved. */
    void expectTakesTheIntactState()
    {
        plugin.restoreState (saved.state);
        EXPECT_EQ (patchOf (plugin), saved.values);
        EXPECT_EQ (allValues (plugin), allValues (restoredAfresh()));
    }

    LoadedPlugin plugin;
    struct
    {
        juce::MemoryBlock state;
        std::vector<float> values;
    } defaults, saved;

private:
    /** Every parameter's value as the host sees it, but for the wrapper's bypass, which is not the patch's. */
    static std::vector<float> patchOf (const LoadedPlugin& instance)
    {
        std::vector<float> values;

        for (const auto* parameter : instance->getParameters())
            if (parameter != instance->getBypassParameter())
                values.push_back (parameter->getValue());

        return values;
    }

    LoadedPlugin restoredAfresh() const
    {
        LoadedPlugin fresh;
        fresh.restoreState (saved.state);
        return fresh;
    }

    void expectPlaysOn()
    {
        juce::AudioBuffer<float> block (2, 512);
        juce::MidiBuffer midi;

        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            juce::FloatVectorOperations::fill (block.getWritePointer (channel), 0.1f, block.getNumSamples());

        plugin->processBlock (block, midi);
        EXPECT_TRUE (std::isfinite (block.getMagnitude (0, block.getNumSamples())));
    }
};
} // namespace

TEST (Module, SurvivesADamagedStateAndKeepsThePatchOrTakesItsIntactPart)
{
    Restorer restorer;
    auto& bypass = *restorer.plugin->getBypassParameter();

    restorer.expectTakesTheIntactState();
    ASSERT_EQ (bypass.getValue(), 1.0f) << "the intact state's bypass";

    for (const auto& damaged : damagedByHand (restorer.saved.state))
    {
        restorer.plugin.restoreState (restorer.defaults.state);
        restorer.expectSurvives (damaged);

        // The wrapper's bypass is in its own part, which is taken only when it reads whole.
        if (! damaged.description.contains ("off by one"))
        {
            EXPECT_EQ (bypass.getValue(), 0.0f) << damaged.description;
        }
    }
}

TEST (Module, SurvivesRandomDamageToTheWrappersPartAndThenTakesAnIntactStateAgain)
{
    Restorer restorer;

    for (const auto& damaged : damagedAtRandom (restorer.saved.state, DamagedState::Where::tail, 150, 20261229))
        restorer.expectSurvives (damaged);

    restorer.expectTakesTheIntactState();
}

TEST (Module, SurvivesRandomDamageAnywhereAndThenTakesAnIntactStateAgain)
{
    Restorer restorer;

    for (const auto& damaged : damagedAtRandom (restorer.saved.state, DamagedState::Where::anywhere, 150, 20261230))
        restorer.expectSurvives (damaged);

    restorer.expectTakesTheIntactState();
}
