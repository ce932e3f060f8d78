#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Korvanth
{
/** Makes every button, menu and scrolled list below a parent refuse the keyboard, also after a click.

    A button with the keyboard takes Return and the space bar, a menu or a scrolled list the arrows: keys that most
    hosts use for their transport, and that could load a preset or reset a slot. The pages and the editor itself take
    it instead, for their own keys. Whatever builds such components after the editor has opened calls this on them.
*/
inline void leaveKeysToHostAndPages (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
    {
        if (dynamic_cast<juce::Button*> (child) != nullptr || dynamic_cast<juce::ComboBox*> (child) != nullptr
            || dynamic_cast<juce::Viewport*> (child) != nullptr)
            child->setWantsKeyboardFocus (false);

        leaveKeysToHostAndPages (*child);
    }
}
} // namespace Korvanth
