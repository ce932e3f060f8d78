#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Korvanth::Host
{
/** What the screen shows inside a window's frame, at the component's size. Invalid if the window system refuses. */
juce::Image pictureOfWindow (const juce::Component& window);
} // namespace Korvanth::Host
