/*
 * Stacks a title strip over a curve editor and paints the backdrop behind both. Setting the size
 * in the constructor runs resized(), which lays the curve out, and making the curve visible starts
 * its timer. The title's height and the curve's top both come from titleShare.
 */
#include "controls/curve/BezierCalloutGraphComponent.h"

#include "controls/Fonts.h"

namespace Korvanth
{
namespace
{
constexpr auto titleShare = 0.1;
constexpr auto curveShare = 0.9;
constexpr auto titleFontShare = 0.08f;

const juce::Colour gradientTop { 0x20696969 }, gradientBottom { 0xf2f5f5f5 }, tint { 0x1a696969 };
} // namespace

BezierCalloutGraphComponent::BezierCalloutGraphComponent (EditorContext& context, const juce::String& title,
                                                          const CurveIds& ids)
    : curve (context, ids)
{
    setTitle (title);
    addAndMakeVisible (curve);
    setSize (defaultWidth, defaultHeight);
}

void BezierCalloutGraphComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    // The gradient ends a quarter of the way down, and below that its bottom colour goes on
    // unchanged.
    g.setGradientFill (
        juce::ColourGradient::vertical (gradientTop, 0.0f, gradientBottom, static_cast<float> (getHeight()) / 4.0f));
    g.fillAll();
    g.fillAll (tint);

    g.setColour (juce::Colours::whitesmoke);
    g.setFont (Fonts::arial (static_cast<float> (proportionOfHeight (titleFontShare)), Fonts::Weight::bold));
    g.drawText (getTitle(), 0, 0, getWidth(), juce::roundToInt (getHeight() * titleShare),
                juce::Justification::centred);
}

void BezierCalloutGraphComponent::resized()
{
    // Both products are cut down to whole pixels. A height of 330 gives a top of 33 and 297 rows
    // of curve; 335 gives 33 and 301, which leaves the last row to the backdrop.
    curve.setBounds (0, static_cast<int> (getHeight() * titleShare), getWidth(),
                     static_cast<int> (getHeight() * curveShare));
}

std::unique_ptr<BezierCalloutGraphComponent> makeCalloutGraph (EditorContext& context, const juce::String& title,
                                                               const CurveIds& ids)
{
    return std::make_unique<BezierCalloutGraphComponent> (context, title, ids);
}
} // namespace Korvanth
