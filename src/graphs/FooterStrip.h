#pragma once

#include "controls/HelpMessage.h"

namespace Korvanth
{
/** One column of a curve's footer: a caption over a row of controls, each with its help text. */
class FooterStrip : public juce::Component
{
public:
    /** The caption's share of the height. */
    static constexpr auto captionBand = 0.35f;

    void paint (juce::Graphics& g) override;
    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent&) override;

protected:
    FooterStrip (EditorContext& context, const juce::String& caption);

    void addControl (juce::Component& control, const juce::String& id, const juce::String& helpText);

    juce::Rectangle<int> getCaptionArea() const;

    /** Below the caption. It reaches a little past the strip's lower edge. */
    juce::Rectangle<int> getControlRow() const;

    /** Takes a share of an area's height off its left and right, and of its width off its top and bottom. */
    static juce::Rectangle<int> insetCrosswise (juce::Rectangle<int> area, float share);

private:
    HelpMessage help;
};
} // namespace Korvanth
