/*
 * Turns a page's area into pixel bounds: a header row with a selector and two buttons, and one or
 * two rows of controls chosen by a layout. It keeps no state, so a result follows from the
 * arguments and the fixed fractions alone. The header row goes through layoutSelectorRow, which
 * can also be called by itself.
 */
#include "slots/InletLayout.h"

namespace Korvanth
{
void InletLayout::layoutSelectorRow (juce::Component& selector, juce::Component& left, juce::Component& right,
                                     juce::Rectangle<int> row)
{
    constexpr auto selectorWidth = 0.8f;
    // In a row 200 wide the selector gets 160 and the buttons 20 each. When the rest is odd, the
    // right button takes the spare pixel.
    selector.setBounds (row.removeFromLeft (partOf (row.getWidth(), selectorWidth)));
    left.setBounds (row.removeFromLeft (row.getWidth() / 2));
    right.setBounds (row);
}

void InletLayout::layoutHeaderRow (juce::Component& selector, juce::Component& previous, juce::Component& next,
                                   juce::Rectangle<int> area)
{
    const auto height = area.getHeight();
    layoutSelectorRow (selector, previous, next,
                       area.withY (partOf (height, headerRowTop)).withHeight (partOf (height, headerRowHeight)));
}

void InletLayout::layoutControls (const Controls& controls, juce::Rectangle<int> area, ControlLayout layout)
{
    constexpr auto controlAspect = 1.5f, columnPitch = 0.33f, pairIndent = 0.17f;
    constexpr auto singleRowTop = secondRowTop * 0.125f + firstRowTop;

    const auto width = partOf (area.getWidth(), controlWidth);
    auto unplaced = controls;

    const auto placeRow = [&] (float top, std::initializer_list<size_t> numbers)
    {
        // In an area 1000 wide, three controls start near 33, 363 and 693, and two near 203 and
        // 533.
        const auto indent = numbers.size() == 2 ? pairIndent : 0.0f;

        for (auto column = 0.0f; const auto number : numbers)
        {
            // Numbers count from 1. A placed control leaves null in the copy, so what remains at
            // the end has to be hidden. A number may therefore stand only once in a layout.
            auto& control = *std::exchange (unplaced[number - 1], nullptr);
            control.setBounds (partOf (area.getWidth(), column++ * columnPitch + indent + leftMargin),
                               partOf (area.getHeight(), top), width, partOf (width, controlAspect));
            control.toFront (false); // in a flat slot the rows overlap
            control.setVisible (true);
        }
    };

    const auto placeRows = [&] (std::initializer_list<size_t> upper, std::initializer_list<size_t> lower)
    {
        placeRow (firstRowTop, upper);
        placeRow (secondRowTop, lower);
    };

    switch (layout)
    {
        case ControlLayout::six: placeRows ({ 1, 2, 3 }, { 4, 5, 6 }); break;
        case ControlLayout::five: placeRows ({ 1, 2, 3 }, { 4, 6 }); break;
        case ControlLayout::fiveSecondBelow: placeRows ({ 1, 3, 4 }, { 2, 6 }); break;
        case ControlLayout::four: placeRows ({ 1, 3 }, { 4, 6 }); break;
        case ControlLayout::two:
        case ControlLayout::secondOfTwo: placeRow (singleRowTop, { 1, 2 }); break;
    }

    // This has to follow placeRow, which shows each control it places. It reads controls, as the
    // first entry of unplaced is null by now.
    if (layout == ControlLayout::secondOfTwo)
        controls.front()->setVisible (false);

    for (auto* control : unplaced)
        if (control != nullptr)
            control->setVisible (false);
}
} // namespace Korvanth
