#pragma once

#include "core/OneLine.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Korvanth
{
/** Keeps what is typed or pasted into a text editor on one line, since the editor draws it as it is inserted, and to
    so many characters if a limit is given.
*/
class OneLineInput final : public juce::TextEditor::InputFilter
{
public:
    /** No limit for 0. */
    explicit OneLineInput (int longest = 0) : limit (longest, {}) {}

    juce::String filterNewText (juce::TextEditor& editor, const juce::String& newInput) override
    {
        return limit.filterNewText (editor, oneLine (newInput));
    }

    /** Gives the editor of a label the filter, each time it opens. */
    static void keepEditorOf (juce::Label& label, int longest = 0)
    {
        label.onEditorShow = [&label, longest]
        { label.getCurrentTextEditor()->setInputFilter (new OneLineInput (longest), true); };
    }

private:
    juce::TextEditor::LengthAndCharacterRestriction limit;
};
} // namespace Korvanth
