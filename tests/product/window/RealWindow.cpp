/*
 * Handles another program's window from outside, with two tools: xdotool, run as a child process,
 * finds windows and works the pointer and keys, while Xlib reads pixels, counts windows and sends
 * the request to close. No window id is kept: a title is turned into an id again for each use.
 * Since the other program reports nothing back, waitUntil polls the screen, the windows or the
 * files until the effect of an action shows, and throws after a minute. EditorHost ties the same
 * calls to the life of a host process.
 */
#include "product/window/RealWindow.h"

#include "product/Outside.h"

#include <X11/Xutil.h>

namespace Korvanth::Testing
{
namespace
{
/** Runs xdotool, and returns the lines that it printed. */
juce::StringArray xdotool (juce::StringArray arguments)
{
    arguments.insert (0, "xdotool");
    juce::ChildProcess process;

    if (! process.start (arguments, juce::ChildProcess::wantStdOut))
        throw std::runtime_error ("xdotool did not start");

    // Splits at any white space. Without output the array is empty, and its [0] is then an empty
    // string, which findWindow's callers take as no window.
    const auto lines = juce::StringArray::fromTokens (process.readAllProcessOutput().trim(), false);
    process.waitForProcessToFinish (-1);
    return lines;
}

std::unique_ptr<Display, int (*) (Display*)> openDisplay()
{
    return { XOpenDisplay (nullptr), XCloseDisplay };
}

juce::String findWindow (const juce::String& title)
{
    // The name is a regular expression: without the anchors, a longer title that contains this one
    // would match too.
    return xdotool ({ "search", "--onlyvisible", "--name", "^" + title + "$" })[0];
}
} // namespace

void waitUntil (const std::string& what, const std::function<bool()>& condition)
{
    // The time is checked only after a failed try, so a condition is asked at least once, and one
    // that waits itself can outlast the minute.
    const auto deadline = juce::Time::getCurrentTime() + juce::RelativeTime::seconds (60);

    while (! condition())
    {
        if (juce::Time::getCurrentTime() > deadline)
            throw std::runtime_error ("waited in vain until " + what);

        juce::Thread::sleep (20);
    }
}

RealWindow::RealWindow (juce::String windowTitle) : title (std::move (windowTitle))
{
    findId();
}

// Asked anew each time: JUCE replaces a window when its style changes.
juce::String RealWindow::findId() const
{
    juce::String id;
    waitUntil (title.toStdString() + " is open", [&] { return (id = findWindow (title)).isNotEmpty(); });
    return id;
}

bool RealWindow::exists (const juce::String& title)
{
    return findWindow (title).isNotEmpty();
}

void RealWindow::close (const juce::String& title)
{
    const auto id = findWindow (title);

    if (id.isEmpty())
        return;

    const auto display = openDisplay();
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<::Window> (id.getLargeIntValue());
    event.xclient.message_type = XInternAtom (display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long> (XInternAtom (display.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent (display.get(), event.xclient.window, False, NoEventMask, &event);
    XFlush (display.get());
}

int RealWindow::countAll()
{
    // Counts the root's direct children, hidden ones included, so it is the difference between two
    // counts that tells of a menu opening or closing.
    const auto display = openDisplay();
    ::Window root {}, parent {}, *children {};
    unsigned count = 0;

    XQueryTree (display.get(), XDefaultRootWindow (display.get()), &root, &parent, &children, &count);
    XFree (children);
    return static_cast<int> (count);
}

void RealWindow::activate() const
{
    xdotool ({ "windowactivate", findId() });
}

bool RealWindow::hasFocus() const
{
    return xdotool ({ "getwindowfocus", "-f" })[0] == findId();
}

void RealWindow::change (juce::Rectangle<int> area, const std::string& what, const std::function<void()>& action) const
{
    // The picture must be taken before the action, and the area must hold nothing that moves by
    // itself, as one differing pixel ends the wait.
    const auto before = look (area);
    action();
    waitUntil (what, [&] { return look (area) != before; });
}

void RealWindow::moveTo (Point position) const
{
    xdotool ({ "mousemove", "--window", findId(), juce::String (position.x), juce::String (position.y) });
}

void RealWindow::click (Point position) const
{
    moveTo (position);
    // No window is named, so the click goes to whatever lies under the pointer, such as a menu
    // above the window.
    xdotool ({ "click", "1" });
}

void RealWindow::doubleClick (Point position) const
{
    moveTo (position);
    xdotool ({ "click", "--repeat", "2", "--delay", "10", "1" });
}

void RealWindow::ctrlClick (Point position) const
{
    moveTo (position);
    xdotool ({ "keydown", "ctrl", "click", "1", "keyup", "ctrl" });
}

void RealWindow::beginDrag (Point from, Point to) const
{
    constexpr int steps = 4;

    moveTo (from);
    xdotool ({ "mousedown", "1" });

    // Multiplying before dividing makes the last step land exactly on the end: a distance of 10
    // gives 2, 5, 7 and 10.
    for (int step = 1; step <= steps; ++step)
        moveTo (from + (to - from) * step / steps);
}

void RealWindow::release()
{
    xdotool ({ "mouseup", "1" });
}

void RealWindow::type (const juce::String& text)
{
    xdotool ({ "type", text });
}

void RealWindow::pressKey (const juce::String& name)
{
    xdotool ({ "key", name });
}

std::vector<juce::Colour> RealWindow::look (juce::Rectangle<int> area) const
{
    const auto display = openDisplay();
    // Xlib's default error handler ends the process. With the one set below, a failed XGetImage
    // gives null, and the wait tries again.
    XImage* image = nullptr;

    // While the window manager is still placing a window, asking for its picture is an error.
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
    waitUntil ("the window can be seen",
               [&]
               {
                   image = XGetImage (display.get(), static_cast<::Window> (findId().getLargeIntValue()), area.getX(),
                                      area.getY(), static_cast<unsigned> (area.getWidth()),
                                      static_cast<unsigned> (area.getHeight()), AllPlanes, ZPixmap);
                   return image != nullptr;
               });

    // Row by row: in an area 440 wide, the pixel at x 5, y 1 has index 445.
    std::vector<juce::Colour> pixels;

    for (int y = 0; y < area.getHeight(); ++y)
        for (int x = 0; x < area.getWidth(); ++x)
            pixels.emplace_back (static_cast<juce::uint32> (XGetPixel (image, x, y)));

    XDestroyImage (image);
    return pixels;
}

EditorHost::EditorHost (const juce::File& preset)
{
    waitUntil ("the last host's window has gone", [] { return ! RealWindow::exists (title); });

    if (! host.start (juce::StringArray { VELLICOR_HOST, "--preset", preset.getFullPathName() }, 0))
        throw std::runtime_error ("the host did not start");
}

// A host that is killed leaves the shared memory of its window's images to the system until it restarts, and the
// system holds only so many pieces of it. One that quits frees them.
EditorHost::~EditorHost()
{
    constexpr int quittingMs = 10'000;

    RealWindow::close (title);

    // Without a window to close, the host gets no request, and is killed after the full wait.
    if (! host.waitForProcessToFinish (quittingMs))
        host.kill();
}

bool showsFooterAt (const RealWindow& editor, int top)
{
    const auto isRed = [&] (int y)
    {
        const auto colour = editor.colourAt ({ 66, y });
        return colour.getRed() > colour.getGreen() + 60;
    };

    // For a top of 43, rows 49 and 119 must be red and row 138 not, which rules out a red area
    // that runs on further down.
    return isRed (top + 6) && isRed (top + 76) && ! isRed (top + 95);
}

juce::File savePresetThroughTheDialog (const RealWindow& editor, const juce::String& name)
{
    editor.click ({ 304, 19 });

    const RealWindow dialog ("Please enter the name of the preset to save");
    const RealWindow::Point nameField { 300, 436 }, saveButton { 545, 475 };

    waitUntil ("the dialog takes the keyboard",
               [&]
               {
                   dialog.activate(); // the click that opened it may have raised the editor over it
                   dialog.click (nameField);
                   return dialog.hasFocus();
               });
    dialog.change (juce::Rectangle (24, 24).withCentre (saveButton), "the name enables saving",
                   [&] { RealWindow::type (name); });
    dialog.click (saveButton);

    // The name must be new to the folder, as a file already there would end the wait at once.
    auto file = homeFile ("Music/Ruvel/Vellicor/PluginPresets/" + name + ".rvl");
    waitUntil ("the preset is saved", [&] { return file.existsAsFile(); });
    return file;
}
} // namespace Korvanth::Testing
