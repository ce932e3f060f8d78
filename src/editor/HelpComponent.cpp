/*
 * Copies the help text and its kind from the shared modulation context into a label, each time
 * check() runs. The context is held by reference and must outlive this component.
 */
#include "editor/HelpComponent.h"

#include "controls/Fonts.h"

namespace Korvanth
{
namespace
{
// A kind that is neither a warning nor yellow reads as black.
juce::Colour colourOf (HelpKind kind)
{
    if (kind == HelpKind::warning)
        return juce::Colours::red;

    return kind == HelpKind::yellow ? juce::Colours::yellow : juce::Colours::black;
}
} // namespace

HelpComponent::HelpComponent (EditorContext& context) : Watcher (context), source (context.modulation)
{
    addAndMakeVisible (label);
    // Fills the label at once with whatever text is already posted.
    check();
}

void HelpComponent::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::black);
    g.drawRect (getLocalBounds());
}

void HelpComponent::resized()
{
    constexpr int indent = 10;

    label.setFont (Fonts::standard (std::floor (0.5f * static_cast<float> (getHeight()))));
    label.setBounds (getLocalBounds().withX (indent));
}

// A label repaints only for a text or a colour that differs.
void HelpComponent::check()
{
    label.setColour (juce::Label::textColourId, colourOf (source.helpKind));
    label.setText (source.helpText, juce::dontSendNotification);
}
} // namespace Korvanth
