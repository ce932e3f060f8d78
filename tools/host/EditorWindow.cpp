#include "host/EditorWindow.h"

#include "host/Failure.h"
#include "host/WindowPicture.h"

namespace Korvanth::Host
{
EditorWindow::EditorWindow (LoadedPlugin& plugin)
    : DocumentWindow (plugin->getName(), juce::Colours::black, minimiseButton | closeButton, false),
      editor (plugin->createEditorIfNeeded())
{
    if (editor == nullptr)
        throw Failure ("the plug-in has no editor to show");

    setUsingNativeTitleBar (true);
    setResizable (editor->isResizable(), false);
    setContentNonOwned (editor.get(), true);
    centreWithSize (getWidth(), getHeight());
    addToDesktop();

    // The first engine is the software renderer. On Windows, only its pictures show the editor's child window.
    getPeer()->setCurrentRenderingEngine (0);
    setVisible (true);
}

EditorWindow::~EditorWindow()
{
    clearContentComponent();
}

int EditorWindow::getDesktopWindowStyleFlags() const
{
    auto style = DocumentWindow::getDesktopWindowStyleFlags();

    // At each click the window manager offers this window the keyboard, which JUCE would hand to a window of the
    // host's, while the module takes it for the editor. Whichever came last would win, and a module that loses the
    // keyboard closes its menus at once. The editor takes the keyboard by itself.
#if JUCE_LINUX
    style |= juce::ComponentPeer::windowIgnoresKeyPresses;
#endif

    return style;
}

juce::Image EditorWindow::takePicture() const
{
    auto picture = pictureOfWindow (*this);

    if (! picture.isValid())
        throw Failure ("the window system gives no picture of the editor");

    return picture;
}
} // namespace Korvanth::Host
