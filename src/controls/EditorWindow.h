#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace Korvanth
{
/** The editor that holds a component, or else its top-level component.

    In a host the top-level component is the host's own wrapper, which a content scale makes larger than the editor,
    and which follows a resize of the editor only afterwards. What the layout measures by the window is the editor.
*/
inline juce::Component& editorWindowOf (juce::Component& component)
{
    if (auto* editor = component.findParentComponentOfClass<juce::AudioProcessorEditor>())
        return *editor;

    return *component.getTopLevelComponent();
}
} // namespace Korvanth
