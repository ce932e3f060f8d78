#include "core/ParameterState.h"

namespace Korvanth
{
void ParameterRef::set (float newValue) const
{
    state->write (*this, newValue);
}

int ParameterRef::getWriteCount() const
{
    return state->writeCounts[parameter];
}

/** One finished edit. Its changes are already made when it enters the history. */
class ParameterState::UndoStep final : public juce::UndoableAction
{
public:
    UndoStep (ParameterState& owner, std::vector<Change> changesMade) : state (owner), changes (std::move (changesMade))
    {
    }

    bool perform() override { return true; }

    bool undo() override
    {
        const AutomaticEdit edit (state);

        for (const auto& change : changes)
            change.target.set (change.before);

        return true;
    }

    int getSizeInUnits() override { return static_cast<int> (changes.size()); }

private:
    ParameterState& state;
    std::vector<Change> changes;
};

ParameterState::ParameterState (juce::AudioProcessor& owner, ParameterLayout layout)
    : AudioProcessorValueTreeState (owner, nullptr, treeType, std::move (layout))
{
}

ParameterRef ParameterState::operator[] (juce::StringRef id)
{
    ParameterRef result;
    result.state = this;
    result.parameter = getParameter (id);
    result.value = getRawParameterValue (id);
    jassert (result.parameter != nullptr);
    return result;
}

juce::ValueTree ParameterState::snapshot()
{
    const juce::ScopedLock lock (treeLock);
    return copyState();
}

void ParameterState::restore (const juce::ValueTree& tree)
{
    const juce::ScopedLock restoring (restoreLock);
    const juce::ScopedLock lock (treeLock);
    ++restoresBegun;
    replaceState (tree);
    ++restoreCount;

    // Each name in a tree joins JUCE's one sorted list of names for the whole process, where a new name takes longer
    // the more there are, and those of the tree that went would stay until JUCE sweeps the list, every 30 s at most.
    // Swept now, restores in a row take no longer each time.
    juce::StringPool::getGlobalPool().garbageCollect();
}

void ParameterState::unlessRestoring (const std::function<void()>& function)
{
    if (const juce::ScopedTryLock lock (restoreLock); lock.isLocked())
        function();
}

void ParameterState::undo()
{
    forgetEditsBeforeRestore();

    if (openEdits == 0 && history.undo())
        ++historyVersion;
}

void ParameterState::write (ParameterRef target, float newValue)
{
    if (std::isnan (newValue))
        return;

    auto& parameter = *target.parameter;
    const auto normalised = parameter.convertTo0to1 (target.getRange().snapToLegalValue (newValue));
    const auto before = target.get();
    const auto after = parameter.convertFrom0to1 (normalised);

    if (after == before)
        return;

    const UserEdit edit (*this);
    const auto isUndoable = openAutomaticEdits == 0;

    if (const auto change = std::ranges::find (openChanges, target, &Change::target); change != openChanges.end())
    {
        change->after = after;
        change->isUndoable |= isUndoable;
    }
    else
    {
        openChanges.push_back ({ target, before, after, isUndoable });
        parameter.beginChangeGesture();
    }

    ++writeCounts[&parameter];
    parameter.setValueNotifyingHost (normalised);

    // JUCE's copy of the value ignores a change in the last digit, which would leave a node just short of the edge.
    if (juce::approximatelyEqual (before, after))
        *getRawParameterValue (parameter.paramID) = after;
}

void ParameterState::finishEdit()
{
    auto changes = std::exchange (openChanges, {});
    const auto continued = std::exchange (versionToContinue, std::nullopt);

    for (const auto& change : changes)
        change.target.parameter->endChangeGesture();

    std::erase_if (changes, [] (const Change& change) { return ! change.isUndoable || change.before == change.after; });

    if (changes.empty())
        return;

    forgetEditsBeforeRestore();

    if (continued != historyVersion)
        history.beginNewTransaction();

    history.perform (new UndoStep (*this, std::move (changes)));
    ++historyVersion;
}

// The history belongs to the message thread, so a restore cannot clear it itself.
void ParameterState::forgetEditsBeforeRestore()
{
    if (const auto count = getRestoreCount(); std::exchange (restoreCountOfHistory, count) != count)
    {
        history.clearUndoHistory();
        ++historyVersion;
    }
}

UserEdit::UserEdit (ParameterState& stateToEdit) : UserEdit (stateToEdit, std::nullopt) {}

UserEdit::UserEdit (ParameterState& stateToEdit, std::optional<int> versionToContinue) : state (stateToEdit)
{
    if (state.openEdits++ == 0)
        state.versionToContinue = versionToContinue;
}

UserEdit::~UserEdit()
{
    if (--state.openEdits == 0)
        state.finishEdit();
}
} // namespace Korvanth
