#pragma once

#include "controls/EditorContext.h"

namespace Korvanth
{
/** A control's way to the help line at the foot of the window. The last writer wins. */
class HelpMessage
{
public:
    explicit HelpMessage (EditorContext& context) : helpLine (context.modulation) {}

    /** Keeps a text as this control's own, and shows it. */
    void postHelpMessage (const juce::String& text, HelpKind kind = HelpKind::normal)
    {
        message = text;
        write (message, kind);
    }

    /** Shows the kept text again. */
    void showHelpMessage() { write (message, HelpKind::normal); }

    void clearHelpLine() { write ({}, HelpKind::normal); }

private:
    void write (const juce::String& text, HelpKind kind)
    {
        helpLine.helpText = text;
        helpLine.helpKind = kind;
    }

    ModulationContext& helpLine;
    juce::String message;
};
} // namespace Korvanth
