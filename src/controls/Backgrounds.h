#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Korvanth
{
/** The ribbed surface of a slot's row. */
void paintSlotBackground (juce::Graphics& g, juce::Rectangle<int> area);

/** The graph paper behind an effect's viewer. Only the size of the bounds counts. */
void paintViewerGrid (juce::Graphics& g, juce::Rectangle<int> bounds);
} // namespace Korvanth
