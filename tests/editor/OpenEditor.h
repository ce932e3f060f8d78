#pragma once

#include "editor/TemplateProcessorEditor.h"
#include "support/Window.h"

#include <gtest/gtest.h>

namespace Korvanth::Testing
{
/** A test of the whole editor, in a window on the screen. */
struct OpenEditor : testing::Test
{
    /** Closes the editor, if there is one, and opens another. */
    void open()
    {
        editor.reset();
        editor.reset (rig.processor->createEditor());
        show (*editor, editor->getWidth(), editor->getHeight());
    }

    juce::Component& control (const juce::String& id) { return findWithId (*editor, id); }

    [[nodiscard]] bool helpLineShows (const juce::String& text, juce::Colour colour = juce::Colours::black)
    {
        const auto& label = find<juce::Label> (find<HelpComponent> (*editor));
        return runMessageLoopUntil (
            [&] { return label.getText() == text && label.findColour (juce::Label::textColourId) == colour; });
    }

    Rig rig;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    User user;
};
} // namespace Korvanth::Testing
