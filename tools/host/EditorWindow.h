#pragma once

#include "host/LoadedPlugin.h"

namespace Korvanth::Host
{
/** The plug-in's editor in a resizable window. Closing it ends the program. */
class EditorWindow final : public juce::DocumentWindow
{
public:
    /** Throws a Failure if the plug-in gives no editor. */
    explicit EditorWindow (LoadedPlugin& plugin);
    ~EditorWindow() override;

    /** What the screen shows: the editor is drawn by the module, so no component of the host's could paint it. */
    juce::Image takePicture() const;

    void closeButtonPressed() override { juce::JUCEApplicationBase::quit(); }

private:
    int getDesktopWindowStyleFlags() const override;

    std::unique_ptr<juce::AudioProcessorEditor> editor;
};
} // namespace Korvanth::Host
