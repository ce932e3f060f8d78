/*
 * Pins down how edits group writes into host gestures and undo steps. A UserEdit lasts for its
 * scope and makes one step of all that is set in it, an AutomaticEdit leaves no step, and a
 * history version lets a later edit join the last step.
 */
#include "support/Rig.h"

#include <gtest/gtest.h>

using namespace Korvanth;
using namespace Korvanth::Testing;

namespace
{
/** Writes down what the host is told: "(" and ")" around a gesture, "v" for a value. */
struct Edits : testing::Test, juce::AudioProcessorParameter::Listener
{
    Edits() { state.getParameter (BindableIds::macro (0).value)->addListener (this); }

    void parameterValueChanged (int, float) override { toldHost += "v"; }
    void parameterGestureChanged (int, bool isStarting) override { toldHost += isStarting ? "(" : ")"; }

    Rig rig;
    ParameterState& state = rig.state();
    const ParameterRef first = state[BindableIds::macro (0).value], second = state[BindableIds::macro (1).value];
    std::string toldHost;
};
} // namespace

TEST_F (Edits, AnEditIsOneGestureAndWritesOnlyWhatDiffers)
{
    // The parameter already has this value, so the host hears nothing, not even an empty gesture.
    first.set (0.5f);
    EXPECT_EQ (toldHost, "");

    {
        const UserEdit edit (state);
        first.set (0.6f);
        // Clamped to 1.0, so the next line writes nothing new and the host hears two values for
        // three calls.
        first.set (7.0f);
        first.set (1.0f);
    }

    EXPECT_EQ (toldHost, "(vv)");
    EXPECT_EQ (first.get(), 1.0f);
}

TEST_F (Edits, UndoTakesBackOneEditOfTheUsersAtATime)
{
    // Without an edit around it, a single set is a step of its own.
    first.set (0.1f);

    {
        const UserEdit edit (state);
        first.set (0.2f);
        second.set (0.3f);
    }

    {
        const AutomaticEdit edit (state);
        state[slotCountId (0)].setInt (4);
    }

    // Skips the automatic edit and takes back both writes of the user's edit together: 0.2 to 0.1
    // and 0.3 to 0.5.
    state.undo();
    EXPECT_EQ (std::pair (first.get(), second.get()), std::pair (0.1f, 0.5f));
    state.undo();
    EXPECT_EQ (first.get(), 0.5f);
    // Nothing is left to undo, and the slot count must still be 4.
    state.undo();
    EXPECT_EQ (rig.get (slotCountId (0)), 4.0f);
}

TEST_F (Edits, ARestoreEmptiesTheHistory)
{
    first.set (0.1f);
    // Restores the very same values, so only the emptied history can keep the undo from changing
    // 0.1.
    state.restore (state.snapshot());
    state.undo();
    EXPECT_EQ (first.get(), 0.1f);
}

TEST_F (Edits, AnEditGoesOnWithTheLastStepOnlyWhileNothingCameBetween)
{
    const auto setIn = [this] (const ParameterRef& parameter, float value, std::optional<int> version)
    {
        {
            // The inner scope ends the edit before the version is read, so the version returned
            // includes this step.
            const UserEdit edit (state, version);
            parameter.set (value);
        }

        return state.getHistoryVersion();
    };

    // Two steps in one: a single undo takes back both.
    setIn (second, 0.2f, setIn (first, 0.1f, std::nullopt));
    state.undo();
    EXPECT_EQ (std::pair (first.get(), second.get()), std::pair (0.5f, 0.5f));

    // After an undo, or another step, the version is stale and a step of its own is made.
    auto stale = setIn (first, 0.1f, std::nullopt);
    state.undo();
    setIn (second, 0.2f, stale);
    state.undo();
    EXPECT_EQ (std::pair (first.get(), second.get()), std::pair (0.5f, 0.5f));

    stale = setIn (first, 0.1f, std::nullopt);
    setIn (second, 0.2f, std::nullopt);
    // The stale version does not join, so undo takes back only 0.3 and leaves 0.2 from the step
    // before.
    setIn (second, 0.3f, stale);
    state.undo();
    EXPECT_EQ (std::pair (first.get(), second.get()), std::pair (0.1f, 0.2f));
}
