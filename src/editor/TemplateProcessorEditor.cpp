#include "editor/TemplateProcessorEditor.h"

#include "controls/KeyboardFocus.h"

namespace
{
constexpr int minWidth = 196;
constexpr int minHeight = 121;
constexpr int maxWidth = 20 * minWidth;
constexpr int maxHeight = 20 * minHeight;
} // namespace

juce::AudioProcessorEditor* TemplateProcessor::createEditor()
{
    return new TemplateProcessorEditor (*this);
}

TemplateProcessorEditor::TemplateProcessorEditor (TemplateProcessor& owner)
    : AudioProcessorEditor (owner),
      plugin (owner),
      context (owner.getParameterState(), owner.getModulationContext())
{
    addAndMakeVisible (header);
    addAndMakeVisible (leftColumn);
    addAndMakeVisible (macroArea);
    addAndMakeVisible (graphPanel);
    addAndMakeVisible (mixerStrip);
    addAndMakeVisible (rightColumn);
    addAndMakeVisible (footer);

    setOpaque (true);
    setWantsKeyboardFocus (true); // so that the shortcuts work after a click anywhere
    Korvanth::leaveKeysToHostAndPages (*this);

    // The stored size may be anything, so nothing is laid out at it before it has been limited.
    setSize (std::clamp (plugin.getLastEditorWidth(), minWidth, maxWidth),
             std::clamp (plugin.getLastEditorHeight(), minHeight, maxHeight));
    getConstrainer()->setFixedAspectRatio (static_cast<double> (minWidth) / minHeight);
    setResizeLimits (minWidth, minHeight, maxWidth, maxHeight);
    setResizable (true, true);
}

TemplateProcessorEditor::~TemplateProcessorEditor()
{
    // A menu is deleted later, and only dismissing it makes it let go of its look now. Dialogs and pop-ups go with
    // their owners, so those of other instances stay open.
    juce::PopupMenu::dismissAllActiveMenus();
}

void TemplateProcessorEditor::resized()
{
    header.setBoundsRelative (0.0f, 0.0f, 1.0f, 0.08f);
    leftColumn.setBoundsRelative (0.0f, 0.08f, 0.225f, 0.87f);
    macroArea.setBoundsRelative (0.225f, 0.08f, 0.55f, 0.15f);
    graphPanel.setBoundsRelative (0.225f, 0.23f, 0.55f, 0.62f);
    mixerStrip.setBoundsRelative (0.225f, 0.85f, 0.55f, 0.1f);
    rightColumn.setBoundsRelative (0.775f, 0.08f, 0.225f, 0.87f);
    footer.setBoundsRelative (0.0f, 0.95f, 1.0f, 1.0f - 0.95f);

    plugin.setLastEditorSize (getWidth(), getHeight());
}

bool TemplateProcessorEditor::keyPressed (const juce::KeyPress& key)
{
    const auto is = [&] (const char* description)
    { return key == juce::KeyPress::createFromDescription (description); };

    setMouseCursor (juce::MouseCursor::NormalCursor);

    if (is ("ctrl + z"))
    {
        context.state.undo();
        return true;
    }

    if (is ("ctrl + l"))
    {
        const auto limiter = context.state[Korvanth::InletDefinitions::limiterId];
        limiter.setOn (! limiter.isOn());
        return true;
    }

    return is ("ctrl + shift + m"); // does nothing, but is kept from the host
}
