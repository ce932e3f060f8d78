/*
 * Takes a picture of a native window and fits it to the component's bounds. On Linux it reads the
 * pixels over an X connection of its own, and a failed step returns an invalid image. Elsewhere
 * JUCE takes the snapshot, which is then clipped.
 */
#include "host/WindowPicture.h"

#if JUCE_LINUX
    #include <X11/Xutil.h>
#endif

namespace Korvanth::Host
{
#if JUCE_LINUX
// Here juce::createSnapshotOfNativeWindow reads an uninitialised flag, and may then remove a shared-memory segment that
// belongs to another program.
juce::Image pictureOfWindow (const juce::Component& window)
{
    const std::unique_ptr<Display, int (*) (Display*)> display (XOpenDisplay (nullptr), XCloseDisplay);
    const auto handle = reinterpret_cast<Window> (window.getWindowHandle());
    XWindowAttributes size {};

    if (display == nullptr || XGetWindowAttributes (display.get(), handle, &size) == 0)
        return {};

    // XDestroyImage is a macro, so the deleter has to wrap it. Declared after the display, the
    // image is freed before the connection closes.
    const std::unique_ptr<XImage, int (*) (XImage*)> pixels (
        XGetImage (display.get(), handle, 0, 0, static_cast<unsigned> (size.width), static_cast<unsigned> (size.height),
                   AllPlanes, ZPixmap),
        [] (XImage* image) { return XDestroyImage (image); });

    constexpr auto trueColourDepth = 24;

    if (pixels == nullptr || pixels->depth < trueColourDepth)
        return {};

    juce::Image picture (juce::Image::RGB, size.width, size.height, false);

    // Pixels are read as 0xRRGGBB with no dependable alpha, so each is made opaque: 0x00ff8000
    // becomes 0xffff8000.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            picture.setPixelAt (
                x, y, juce::Colour (static_cast<juce::uint32> (XGetPixel (pixels.get(), x, y))).withAlpha (1.0f));

    // X measures in physical pixels: at a scale of 2, 1600 by 1200 shrinks to 800 by 600.
    return picture.rescaled (window.getWidth(), window.getHeight());
}
#else
juce::Image pictureOfWindow (const juce::Component& window)
{
    // On Windows the snapshot has the size of the frame.
    return juce::createSnapshotOfNativeWindow (window.getWindowHandle()).getClippedImage (window.getLocalBounds());
}
#endif
} // namespace Korvanth::Host
