#pragma once

#include <juce_graphics/juce_graphics.h>

/** The colours and strokes that the effect viewers share. */
namespace Korvanth::ViewerStyle
{
inline const juce::Colour dryGrey { 0xff696969 };
inline const juce::Colour outlineColour { 0xff202020 };
inline constexpr float outlineThickness = 0.5f;

/** What a wet signal is drawn in: by channel, or alike for both. */
inline const std::array channelColours { juce::Colour (0xff6480a4), juce::Colour (0xffd40000) };
inline const auto greenBlue = juce::Colour (0xff008000).interpolatedWith (juce::Colour (0xff0000ff), 0.5f);

/** Grey when the mix is dry, the given colour when it is wet. */
juce::Colour tint (juce::Colour wet, float mix, juce::uint8 alpha);

/** A gradient from a colour to a faint grey. */
juce::ColourGradient fade (juce::Colour colour, juce::Point<float> from, juce::Point<float> to);

/** Leads a curve round the bottom corners of its area, right then left, and closes it. */
void closeAlongBottom (juce::Path& curve, float width, float height);

void strokeOutline (juce::Graphics& g, const juce::Path& curve);

/** Fills a left and a right curve in their channels' colours, fading over the lower half, and outlines them. */
void paintChannelCurves (juce::Graphics& g, const std::array<juce::Path, 2>& curves, int height, float mix);
} // namespace Korvanth::ViewerStyle
