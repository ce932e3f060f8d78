#include "host/EditorWindow.h"

#include <iostream>

#if JUCE_WINDOWS
    #include <windows.h>
#endif

using namespace Korvanth::Host;

namespace
{
#if JUCE_WINDOWS
/** Wine lacks DirectComposition, through which JUCE's Direct2D renderer shows its pictures, so this gives every JUCE
    window of the thread the software renderer: the module's too, whose peers the host reaches through the slot where
    JUCE keeps them beside each window. Their virtual functions run the module's own code. */
class SoftwareRendering final : private juce::Timer
{
public:
    SoftwareRendering() { startTimer (100); }
    ~SoftwareRendering() override { stopTimer(); }

private:
    void timerCallback() override { EnumThreadWindows (GetCurrentThreadId(), visit, 0); }

    static BOOL CALLBACK visit (HWND window, LPARAM isTopLevel)
    {
        useSoftware (window);

        if (isTopLevel == 0)
            EnumChildWindows (window, visit, 1); // all of the window's descendants

        return TRUE;
    }

    static void useSoftware (HWND window)
    {
        constexpr auto peerSlot = 8;
        constexpr auto software = 0;
        std::array<wchar_t, 64> className {};
        GetClassNameW (window, className.data(), static_cast<int> (className.size()));

        if (! juce::String (className.data()).startsWith ("JUCE_"))
            return;

        auto* peer = reinterpret_cast<juce::ComponentPeer*> (GetWindowLongPtrW (window, peerSlot));

        if (peer != nullptr && peer->getCurrentRenderingEngine() != software)
        {
            peer->setCurrentRenderingEngine (software);
            peer->repaint (peer->getBounds().withZeroOrigin());
        }
    }
};
#else
struct SoftwareRendering
{
};
#endif

/** Shows the editor with the demonstration patch, as the stand-in host does but without playing, and saves what the
    window shows. Handles the thread's messages meanwhile, as a host's interface thread does. */
bool savePicture (const juce::File& target)
{
    // As in the stand-in host: nothing tells a host that an editor has been drawn.
    constexpr int drawingMs = 2000;

    try
    {
        LoadedPlugin plugin;
        plugin.loadDemoPatch();
        [[maybe_unused]] const SoftwareRendering rendering;
        const EditorWindow window (plugin);
        auto& messages = *juce::MessageManager::getInstance();

        juce::Timer::callAfterDelay (drawingMs, [&messages] { messages.stopDispatchLoop(); });
        messages.runDispatchLoop();

        const auto picture = window.takePicture();
        juce::FileOutputStream stream (target);
        return stream.openedOk() && stream.setPosition (0) && stream.truncate().wasOk()
               && juce::PNGImageFormat().writeImageToStream (picture, stream);
    }
    catch (const std::exception& failure)
    {
        std::cout << failure.what() << std::endl;
        return false;
    }
}

struct Run
{
    juce::File picture;
    bool saved = false;
};

void runInterface (Run& run)
{
    const juce::ScopedJuceInitialiser_GUI framework;
    run.saved = savePicture (run.picture);
}
} // namespace

/** editor_probe PICTURE: shows the editor, saves its picture as a PNG file, closes it and lets the module go.
    On Windows this happens on a thread of its own, which then ends; the probe prints "unloaded" if the module left the
    process by then.
*/
int main (int argc, char* argv[])
{
    if (argc != 2)
        return EXIT_FAILURE;

    Run run { juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]) };

#if JUCE_WINDOWS
    constexpr DWORD patienceMs = 30000;
    const auto thread = CreateThread (
        nullptr, 0,
        [] (void* parameter) -> DWORD
        {
            runInterface (*static_cast<Run*> (parameter));
            return 0;
        },
        &run, 0, nullptr);

    if (thread == nullptr || WaitForSingleObject (thread, patienceMs) != WAIT_OBJECT_0)
    {
        std::cout << "the interface thread did not end" << std::endl;
        TerminateProcess (GetCurrentProcess(), EXIT_FAILURE); // the thread may hold the loader's lock
    }

    std::cout << (GetModuleHandleW (L"Vellicor.vst3") != nullptr ? "the module stayed loaded" : "unloaded")
              << std::endl;
#else
    runInterface (run);
#endif

    return run.saved ? EXIT_SUCCESS : EXIT_FAILURE;
}
