#pragma once

#include "controls/looks/SharedLook.h"

namespace Korvanth
{
/** A dark knob with a pale pointer and a drop shadow. */
class KnobLook : public juce::LookAndFeel_V4
{
public:
    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position, float startAngle,
                           float endAngle, juce::Slider&) override;

protected:
    struct Style
    {
        juce::uint32 light, dark, shadow;
        juce::Point<int> shadowOffset;
        float shadowNarrowing = 0.0f;
    };

    explicit KnobLook (const Style& knobStyle) : style (knobStyle) {}

private:
    const Style style;
};

/** The knobs of the effect pages. */
struct LNF_BoundRotarySlider final : KnobLook
{
    LNF_BoundRotarySlider();
};

struct LNF_BoundRotaryMacroSlider final : KnobLook
{
    LNF_BoundRotaryMacroSlider();
};

struct LNF_BoundRotaryFooterSlider final : KnobLook
{
    LNF_BoundRotaryFooterSlider();
};
} // namespace Korvanth
