#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Korvanth
{
/** A fraction of a length, cut down to whole pixels. */
constexpr int partOf (int length, float fraction) noexcept
{
    return static_cast<int> (static_cast<float> (length) * fraction);
}

/** A part of a component, given in fractions of its size and cut down to whole pixels. JUCE's own helpers round. */
inline juce::Rectangle<int> partOf (const juce::Component& whole, double x, double y, double width, double height)
{
    const auto across = [&] (double fraction) { return static_cast<int> (whole.getWidth() * fraction); };
    const auto down = [&] (double fraction) { return static_cast<int> (whole.getHeight() * fraction); };
    return { across (x), down (y), across (width), down (height) };
}
} // namespace Korvanth
