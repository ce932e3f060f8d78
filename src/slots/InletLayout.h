#pragma once

#include "controls/Proportions.h"
#include "core/InletDefinitions.h"

namespace Korvanth
{
/** Which of a slot's sliders a page shows, in the upper / lower row. */
enum class ControlLayout
{
    six,             // 1 2 3 / 4 5 6
    five,            // 1 2 3 / 4 6
    fiveSecondBelow, // 1 3 4 / 2 6
    four,            // 1 3 / 4 6
    two,             // 1 2
    secondOfTwo      // the same, with the first placed but hidden
};

/** The arithmetic by which every page places its parts. */
struct InletLayout
{
    using Controls = std::array<juce::Component*, InletDefinitions::slidersPerSlot>;

    /** Fills a row with a selector and the two buttons at its right. */
    static void layoutSelectorRow (juce::Component& selector, juce::Component& left, juce::Component& right,
                                   juce::Rectangle<int> row);

    /** Places a page's type selector and its step buttons below the viewer. */
    static void layoutHeaderRow (juce::Component& selector, juce::Component& previous, juce::Component& next,
                                 juce::Rectangle<int> area);

    /** Places and shows the controls that a layout has, and hides the others. Only the area's size counts. */
    static void layoutControls (const Controls& controls, juce::Rectangle<int> area, ControlLayout layout);

    static constexpr float headerRowTop = 0.2f;
    static constexpr float headerRowHeight = 0.08f;
    static constexpr float firstRowTop = 0.4f;
    static constexpr float secondRowTop = 0.72f;
    static constexpr float controlWidth = 0.28f;
    static constexpr float leftMargin = 0.033f;
};
} // namespace Korvanth
