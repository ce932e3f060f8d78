#include "host/EditorWindow.h"

#include "host/Failure.h"

namespace Korvanth::Host
{
EditorWindow::EditorWindow (LoadedPlugin& plugin)
    : DocumentWindow (plugin->getName(), juce::Colours::black, minimiseButton | closeButton),
      editor (plugin->createEditorIfNeeded())
{
    if (editor == nullptr)
        throw Failure ("the plug-in has no editor to show");

    setUsingNativeTitleBar (true);
    setResizable (editor->isResizable(), false);
    setContentNonOwned (editor.get(), true);
    centreWithSize (getWidth(), getHeight());
    setVisible (true);
}

EditorWindow::~EditorWindow()
{
    clearContentComponent();
}

juce::Image EditorWindow::takePicture() const
{
    return juce::createSnapshotOfNativeWindow (getWindowHandle());
}
} // namespace Korvanth::Host
