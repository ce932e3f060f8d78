#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/*  The icons of a curve's footer. Like the other icons, each is drawn in a square of Icons::boxSide. */
namespace Korvanth::Icons
{
juce::Path rings();
juce::Path loopingArrow();
juce::Path arrowIntoBar();
juce::Path oneWayArrow();
juce::Path twoWayArrow();
juce::Path openPadlock();
juce::Path closedPadlock();
juce::Path midiSocket();
juce::Path magnet();
} // namespace Korvanth::Icons
