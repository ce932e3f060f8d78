/*
 * Joins a macro's knob, drag handle and editable name in one component. An edited name is cleaned,
 * shown and then written to the state tree. The constructor and the restore watcher's callback go
 * the other way: they show the name that the tree holds, or the default title if it holds none.
 */
#include "graphs/MacroSlider.h"

#include "controls/OneLineInput.h"
#include "controls/Proportions.h"
#include "core/OneLine.h"
#include "core/ParameterIds.h"
#include "core/Utf16Halves.h"

namespace Korvanth
{
namespace
{
constexpr auto longestLabel = static_cast<int> (InletDefinitions::longestLabel);
} // namespace

// Macro index 2 gets the title "Macro 3" and, with twelve LFOs, handle index 14, because the
// macros are numbered after the LFOs.
MacroSlider::MacroSlider (EditorContext& context, int macro)
    : HelpMessage (context),
      state (context.state),
      title ("Macro " + juce::String (macro + 1)),
      labelKey (macroLabelKey (macro)),
      control (context, BindableIds::macro (macro), BindableSliderComponent::Style::macro),
      handle (context, InletDefinitions::lfoCount + macro),
      restoreWatcher (context, [this] { showStoredLabel(); })
{
    control.setTitle (title, false);
    control.postHelpMessage ("A Macro control binds with other controls by drag and drop.");
    control.knob.onValueChange = [this] { postValueHelp(); };

    // A double click starts the editing, and losing the focus keeps what was typed.
    label.setEditable (false, true, false);
    label.setJustificationType (juce::Justification::centred);
    label.setLookAndFeel (labelLook);
    OneLineInput::keepEditorOf (label, longestLabel);
    label.onTextChange = [this]
    {
        // So that the tree holds whole characters, and the label can draw them.
        const auto text = oneLine (Utf16Halves::joined (label.getText())).substring (0, longestLabel);
        // Set without a notification, since a changed text would otherwise call this handler
        // again.
        label.setText (text, juce::dontSendNotification);
        storeLabelText (text);
    };
    showStoredLabel();

    addAndMakeVisible (control);
    addAndMakeVisible (handle);
    addAndMakeVisible (label);
}

void MacroSlider::resized()
{
    const auto knobWidth = proportionOfWidth (0.575f);
    // In a component of 200 by 200 the knob is 115 wide and 143 high, with its left edge at 42 and
    // its top at 38.
    const auto knobHeight = 1.25 * knobWidth;
    const auto knobTop = 0.5 * (getHeight() - knobHeight) + proportionOfHeight (0.05f);

    control.setBounds ((getWidth() - knobWidth) / 2, static_cast<int> (knobTop), knobWidth,
                       static_cast<int> (knobHeight));
    handle.setBounds (partOf (*this, 0.0, 0.0, 0.25, 0.2));
    label.setBounds (partOf (*this, 0.25, 0.0, 0.75, 0.2));
}

juce::String MacroSlider::readLabelText() const
{
    return state.withTree (
        [this] (const juce::ValueTree& tree) {
            // If no child has this id, the search gives an invalid tree, whose getProperty returns
            // the title.
            return tree.getChildWithProperty (ParameterState::idKey, labelKey).getProperty (labelKey, title).toString();
        });
}

// A label is stored like a parameter, so that states and presets carry it.
void MacroSlider::storeLabelText (const juce::String& text)
{
    state.withTree (
        [&] (juce::ValueTree& tree)
        {
            // The lookup stops at the first match, so a second child with the same id would never
            // be read.
            if (auto child = tree.getChildWithProperty (ParameterState::idKey, labelKey); child.isValid())
                child.setProperty (labelKey, text, nullptr);
            else
                tree.appendChild (
                    { ParameterState::parameterType, { { ParameterState::idKey, labelKey }, { labelKey, text } } },
                    nullptr);
        });
}

void MacroSlider::postValueHelp()
{
    postHelpMessage (juce::String (static_cast<int> (100.0f * control.parameter.get())) + "% ");
}
} // namespace Korvanth
