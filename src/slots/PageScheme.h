#pragma once

#include "core/EffectDefinitions.h"
#include "slots/InletLayout.h"

namespace Korvanth
{
/** What a value text is made from. Most texts need only the value, and take a float. */
struct SliderReading
{
    operator float() const noexcept { return value; }

    float value;

    /** Where the first slider stood when the page was activated. */
    float firstSliderValue;
};

/** Makes the help line's text for a slider that has moved. An empty text leaves the line as it is. */
using ValueText = std::function<juce::String (SliderReading)>;

/** What a shared slider is on a page. */
struct SliderRole
{
    const char* title = "";
    const char* help = "";
    ValueText valueText;
};

/** All that a page shows for one type. */
struct PageRow
{
    ControlLayout layout;

    /** The roles that differ from the page's usual ones. */
    SliderRole first, second, fourth, fifth;

    juce::String description;

    /** The first slider's title from a hover over the selector until the next layout, if that is another. */
    const char* firstTitleOnHover = nullptr;
};

/** An effect's page, as a table. */
struct PageScheme
{
    struct MenuGroup
    {
        const char* title;
        std::ptrdiff_t typeCount;
    };

    struct HoverTexts
    {
        const char *previous, *next, *viewer;
    };

    /** Fractions of the page's height: the viewer's, and that of the areas on which the other parts are laid out. */
    struct Heights
    {
        float viewer = 0.2f, headerArea = 1.0f, controlArea = 1.0f;
    };

    struct StepKey
    {
        int keyCode, delta;
    };

    /** The heights of the pages that keep their lowest seventh for buttons. */
    static constexpr Heights aboveButtons { 0.17142858f, 0.85714287f, 0.85714287f };

    static std::vector<StepKey> upAndDown()
    {
        return { { juce::KeyPress::upKey, -1 }, { juce::KeyPress::downKey, 1 } };
    }

    /** The row's own role for a slider, or else the usual one. */
    const SliderRole& roleOf (size_t slider, const PageRow& row) const
    {
        const auto* own = std::array<const SliderRole*, InletDefinitions::slidersPerSlot> {
            &row.first, &row.second, nullptr, &row.fourth, &row.fifth, nullptr
        }[slider];

        return own != nullptr && own->valueText != nullptr ? *own : sliders[slider];
    }

    EffectKind kind;

    /** The sub-menus, which take the types in order. Without any the menu is flat. */
    std::vector<MenuGroup> groups;

    HoverTexts hoverTexts;
    Heights heights;
    std::vector<StepKey> stepKeys;

    /** The usual roles. */
    std::array<SliderRole, InletDefinitions::slidersPerSlot> sliders;

    /** A slider without one returns to its parameter's default. */
    std::array<std::optional<float>, InletDefinitions::slidersPerSlot> doubleClickValues;

    /** One for each type, in the order of the menu. */
    std::vector<PageRow> rows;
};
} // namespace Korvanth
