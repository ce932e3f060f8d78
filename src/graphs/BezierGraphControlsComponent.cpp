/*
 * Lays out the strip of controls that belongs to an LFO's graph and paints the background behind
 * them. Four children stand side by side, and both paint() and resized() derive their columns from
 * the same shares of the width, so the lines follow the layout at any size.
 */
#include "graphs/BezierGraphControlsComponent.h"

#include "controls/Proportions.h"

namespace Korvanth
{
namespace
{
// The four shares add up to 1. Widening one column means narrowing another.
constexpr auto presetShare = 0.1875f, viewShare = 0.125f, rateShare = 0.375f, playbackShare = 0.3125f;
constexpr auto playbackStart = presetShare + viewShare + rateShare;

constexpr auto stripHeightShare = 0.95;
constexpr auto bottomMargin = 0.05f;
constexpr auto saveButtonStart = 0.6f;

constexpr juce::uint8 tintAlpha = 0x33;
const juce::Colour paleVeil { 0x80f5f5f5 }, captionVeil { 0x33ffffff }, lineColour { 0xff202020 };
} // namespace

BezierGraphControlsComponent::BezierGraphControlsComponent (EditorContext& context, int lfo,
                                                            GraphPresetManager& presetManager)
    : presetBar (context, lfo, presetManager),
      viewStrip (context, LfoIds (lfo)),
      rateControl (context, lfo),
      playbackStrip (context, LfoIds (lfo)),
      help (context)
{
    setOpaque (true);
    addAndMakeVisible (presetBar);
    addAndMakeVisible (viewStrip);
    addAndMakeVisible (rateControl);
    addAndMakeVisible (playbackStrip);
}

void BezierGraphControlsComponent::paint (juce::Graphics& g)
{
    const auto ofWidth = [this] (float share) { return static_cast<float> (partOf (getWidth(), share)); };
    const auto width = static_cast<float> (getWidth()), height = static_cast<float> (getHeight());
    const auto band = std::trunc (FooterStrip::captionBand * height);

    // White goes first because the component is opaque and the two fills after it are translucent.
    g.fillAll (juce::Colours::white);
    g.fillAll (paleVeil);
    g.fillAll (SillyColors::accent.withAlpha (tintAlpha));
    g.setColour (captionVeil);
    g.fillRect (0.0f, 0.0f, width, band);

    g.setColour (lineColour);

    for (const auto y : { 0.0f, band, height })
        g.drawLine (0.0f, y, width, y);

    for (const auto columnEdge : { 0.0f, presetShare, presetShare + viewShare, playbackStart, 1.0f })
        g.drawLine (ofWidth (columnEdge), 0.0f, ofWidth (columnEdge), height);

    const auto drawDivider = [&] (float x)
    {
        g.drawLine (x, static_cast<float> (proportionOfHeight (FooterStrip::captionBand)), x,
                    height - static_cast<float> (proportionOfHeight (bottomMargin)));
    };

    drawDivider (saveButtonStart * ofWidth (presetShare));
    // Halves the view column. At a width of 800 it runs from 150 to 250, so the divider stands at
    // 200.
    drawDivider (ofWidth (presetShare) + ofWidth (viewShare) / 2.0f);

    // Counting from 1 puts a divider at the right end of each button, and the last one falls on
    // the strip's right edge.
    for (int i = 1, count = BezierGraphPlaybackControlsComponent::buttonCount; i <= count; ++i)
        drawDivider (ofWidth (playbackStart)
                     + ofWidth (playbackShare) * static_cast<float> (i) / static_cast<float> (count));
}

void BezierGraphControlsComponent::resized()
{
    // The children end short of the bottom, which leaves the lowest 5 percent to the background.
    auto area = getLocalBounds().withHeight (static_cast<int> (stripHeightShare * getHeight()));

    // Each share is taken of the full width, not of the area, which shrinks with every cut. A
    // width of 800 splits into 150, 100, 300 and 250.
    presetBar.setBounds (area.removeFromLeft (partOf (getWidth(), presetShare)));
    viewStrip.setBounds (area.removeFromLeft (partOf (getWidth(), viewShare)));
    rateControl.setBounds (area.removeFromLeft (partOf (getWidth(), rateShare)));
    playbackStrip.setBounds (area.removeFromLeft (partOf (getWidth(), playbackShare)));
}
} // namespace Korvanth
