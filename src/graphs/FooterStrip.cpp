/*
 * Gives a footer column its caption, its layout areas and its hover help. Subclasses register
 * their controls through addControl(); from then on the strip hears the mouse enter and leave them
 * and shows or clears their help text.
 */
#include "graphs/FooterStrip.h"

#include "controls/Fonts.h"
#include "controls/Proportions.h"

namespace Korvanth
{
namespace
{
constexpr auto captionTop = 0.035f;
constexpr auto captionFontShare = 0.9f;
} // namespace

FooterStrip::FooterStrip (EditorContext& context, const juce::String& caption) : help (context)
{
    // paint() draws the caption from this title.
    setTitle (caption);
}

void FooterStrip::addControl (juce::Component& control, const juce::String& id, const juce::String& helpText)
{
    control.setComponentID (id);
    control.setHelpText (helpText);
    // The control is neither owned nor copied; the subclass keeps it alive.
    control.addMouseListener (this, false);
    addAndMakeVisible (control);
}

juce::Rectangle<int> FooterStrip::getCaptionArea() const
{
    return { 0, partOf (getHeight(), captionTop), getWidth(), partOf (getHeight(), captionBand) };
}

juce::Rectangle<int> FooterStrip::getControlRow() const
{
    // At a height of 200 the caption takes about 7..77 and the row 77..207.
    return { 0, getCaptionArea().getBottom(), getWidth(), partOf (getHeight(), 1.0f - captionBand) };
}

juce::Rectangle<int> FooterStrip::insetCrosswise (juce::Rectangle<int> area, float share)
{
    // An area 40 wide and 100 high with a share of 0.1 loses 10 at the left and right and 4 at the
    // top and bottom, leaving 20 by 92.
    return area.reduced (partOf (area.getHeight(), share), partOf (area.getWidth(), share));
}

void FooterStrip::paint (juce::Graphics& g)
{
    const auto area = getCaptionArea();

    g.setFont (Fonts::arial (captionFontShare * static_cast<float> (area.getHeight())));
    g.setColour (juce::Colours::black);
    g.drawText (getTitle(), area, juce::Justification::centred);
}

void FooterStrip::mouseEnter (const juce::MouseEvent& event)
{
    // The event names the component entered, so this one handler serves all registered controls.
    help.postHelpMessage (event.eventComponent->getHelpText());
}

void FooterStrip::mouseExit (const juce::MouseEvent&)
{
    help.clearHelpLine();
}
} // namespace Korvanth
