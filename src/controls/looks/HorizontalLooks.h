#pragma once

#include "controls/looks/SharedLook.h"

namespace Korvanth
{
/** The master volume: a grey line with a dot. */
struct LNF_BoundHorizontalSlider final : juce::LookAndFeel_V4
{
    void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float position, float, float,
                           juce::Slider::SliderStyle, juce::Slider&) override;
};

/** A fader with an oblong thumb. */
struct LNF_BoundHorizontalMixerSlider final : juce::LookAndFeel_V4
{
    void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float position, float, float,
                           juce::Slider::SliderStyle, juce::Slider&) override;
};

/** A fader with a round thumb. */
struct LNF_BoundHorizontalRateSlider final : juce::LookAndFeel_V4
{
    void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float position, float, float,
                           juce::Slider::SliderStyle, juce::Slider&) override;
};
} // namespace Korvanth
