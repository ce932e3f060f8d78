#pragma once

#include "controls/EditorContext.h"

namespace Korvanth
{
/** A control's way to the help line at the foot of the window. The last writer wins. */
class HelpMessage
{
public:
    explicit HelpMessage (EditorContext& context) : editor (context) {}

    /** Keeps a text as this control's own, and shows it. */
    void postHelpMessage (const juce::String& text, HelpKind kind = HelpKind::normal)
    {
        message = text;
        write (message, kind);
    }

    /** Shows the kept text again. */
    void showHelpMessage() { write (message, HelpKind::normal); }

    void clearHelpLine() { write ({}, HelpKind::normal); }

    /** Shows a warning that is the only sign of a failure. For a while no other control's text replaces it, and it is
        not kept as this control's own, so that it does not come back.
    */
    void postLastingWarning (const juce::String& text)
    {
        write (text, HelpKind::warning);
        editor.helpLineHeldUntil = juce::Time::getMillisecondCounter() + lastingWarningMs;
    }

    static constexpr juce::uint32 lastingWarningMs = 3000;

private:
    void write (const juce::String& text, HelpKind kind)
    {
        if (kind != HelpKind::warning && juce::Time::getMillisecondCounter() < editor.helpLineHeldUntil)
            return;

        editor.modulation.helpText = text;
        editor.modulation.helpKind = kind;
    }

    EditorContext& editor;
    juce::String message;
};
} // namespace Korvanth
