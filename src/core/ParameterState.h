#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <unordered_map>

namespace Korvanth
{
class ParameterState;

/** A cheap handle on one parameter, in the parameter's own range. Look it up once with `state[id]`. */
class ParameterRef
{
public:
    ParameterRef() = default;

    /** Any thread. What a faulty host has made no number of reads as the default. */
    float get() const noexcept
    {
        const auto current = value->load (std::memory_order_relaxed);
        return std::isnan (current) ? getDefault() : current;
    }

    int getInt() const noexcept { return static_cast<int> (get()); }
    bool isOn() const noexcept { return get() != 0.0f; }
    float getDefault() const noexcept { return parameter->convertFrom0to1 (parameter->getDefaultValue()); }
    const juce::NormalisableRange<float>& getRange() const { return parameter->getNormalisableRange(); }

    /** Message thread. Limits the value to the range and, if it differs, writes it and tells the host. The write is
        part of the open UserEdit, or else an edit of its own.
    */
    void set (float newValue) const;
    void setInt (int newValue) const { set (static_cast<float> (newValue)); }
    void setOn (bool shouldBeOn) const { set (shouldBeOn ? 1.0f : 0.0f); }
    void reset() const { set (getDefault()); }

    /** Message thread. Grows with every change made by set or by undo, which tells those from the host's. */
    int getWriteCount() const;

    bool operator== (const ParameterRef&) const = default;

private:
    friend class ParameterState;

    ParameterState* state = nullptr;
    juce::RangedAudioParameter* parameter = nullptr;
    const std::atomic<float>* value = nullptr;
};

/** All parameters, the tree in which they are saved, and the history of the user's edits.

    A host may save and restore on any thread, so reach the tree only through withTree, snapshot and restore.
*/
class ParameterState : private juce::AudioProcessorValueTreeState
{
public:
    static constexpr auto treeType = "valuetree";

    /** How JUCE keeps a parameter in the tree: as a child of this type, with these two properties. */
    static inline const juce::Identifier parameterType = "PARAM", idKey = "id", valueKey = "value";

    ParameterState (juce::AudioProcessor& owner, ParameterLayout layout);

    /** The ID must exist. */
    ParameterRef operator[] (juce::StringRef id);

    /** Null if there is no such parameter. */
    using AudioProcessorValueTreeState::getParameter;

    /** Calls a function with the locked tree, for what is kept there beside the parameters. Keep no handle on it. */
    template <typename Function>
    auto withTree (Function&& function)
    {
        const juce::ScopedLock lock (treeLock);
        return function (state);
    }

    /** A deep copy of the tree, with every parameter's present value. */
    juce::ValueTree snapshot();

    /** Replaces the tree, brings the parameters in line with it, and forgets the user's edits. */
    void restore (const juce::ValueTree& tree);

    /** Grows by one when a restore has put all its values in place. */
    int getRestoreCount() const noexcept { return restoreCount; }

    /** Whether a restore has begun since getRestoreCount gave this count, or was under way then. */
    bool hasRestoredSince (int count) const noexcept { return restoresBegun != count; }

    /** Calls a function unless a restore is under way, and keeps one from starting meanwhile. */
    void unlessRestoring (const std::function<void()>& function);

    /** Message thread. Takes back the user's last edit; what the host has changed is not part of the history. */
    void undo();

    /** Message thread. Grows whenever the history changes: a step made or continued, taken back or forgotten. */
    int getHistoryVersion() const noexcept { return historyVersion; }

private:
    friend class ParameterRef;
    friend class UserEdit;
    friend class AutomaticEdit;

    struct Change
    {
        ParameterRef target;
        float before, after;
        bool isUndoable;
    };

    class UndoStep;

    void write (ParameterRef target, float newValue);
    void finishEdit();
    void forgetEditsBeforeRestore();

    juce::CriticalSection restoreLock, treeLock;
    std::atomic<int> restoresBegun { 0 }, restoreCount { 0 };

    juce::UndoManager history;
    int restoreCountOfHistory = 0;
    std::vector<Change> openChanges;
    std::unordered_map<const juce::RangedAudioParameter*, int> writeCounts;
    int openEdits = 0;
    int openAutomaticEdits = 0;
    int historyVersion = 0;
    std::optional<int> versionToContinue;
};

/** While one lives, all writes make one step of undo, with one host gesture for each parameter touched.

    Edits nest. For a drag, keep one in a std::optional from mouse down to mouse up.
*/
class UserEdit
{
public:
    explicit UserEdit (ParameterState& stateToEdit);

    /** Goes on with the history's last step, if the history is still at that version, so that a gesture of several
        presses such as a double-click is one step.
    */
    UserEdit (ParameterState& stateToEdit, std::optional<int> versionToContinue);
    ~UserEdit();

private:
    ParameterState& state;

    JUCE_DECLARE_NON_COPYABLE (UserEdit)
};

/** While one lives, writes stay out of the undo history: for what the editor sets without being asked. */
class AutomaticEdit
{
public:
    explicit AutomaticEdit (ParameterState& state)
        : edit (state),
          depth (state.openAutomaticEdits, state.openAutomaticEdits + 1)
    {
    }

private:
    UserEdit edit;
    juce::ScopedValueSetter<int> depth;
};
} // namespace Korvanth
