/*
 * Lays three chain sliders side by side above a full-width button that adds a slot. The slot count
 * lives in a parameter, not here: addSlot raises it, checks the footer's own watcher so that the
 * button shows whether the chain is full, and then calls onAdd for the owner.
 */
#include "slots/ListBoxFooter.h"

#include "controls/SillyColors.h"

namespace Korvanth
{
ListBoxFooter::ListBoxFooter (EditorContext& context, int chain)
    : HelpMessage (context),
      slotCount (context.state[slotCountId (chain)]),
      volume (context, BindableIds::footerVolume (chain), BindableSliderComponent::Style::footer),
      pan (context, BindableIds::footerPan (chain), BindableSliderComponent::Style::footer),
      mix (context, BindableIds::footerMix (chain), BindableSliderComponent::Style::footer),
      slotCountWatcher (context, { slotCount }, [this] { showFullness(); })
{
    const auto addControl = [this] (BindableSliderComponent& control, const char* title, const char* help)
    {
        control.setTitle (title, true);
        control.postHelpMessage (help);
        addAndMakeVisible (control);
    };

    addControl (volume, "Volume", "Sets the channel volume.");
    addControl (pan, "Pan", "Sets the channel pan.");
    addControl (mix, "Mix", "Sets the channel mix.");
    clearHelpLine();

    addButton.setComponentID ("FTR.ADD");
    addButton.setClickingTogglesState (true);
    addButton.setLookAndFeel (addLook);
    // Brings the button's enter and exit events to the footer's handlers, which choose the help
    // text.
    addButton.addMouseListener (this, true);
    addButton.onClick = [this] { addSlot(); };
    addAndMakeVisible (addButton);
    showFullness();

    // Footer and controls are drawn from a cached image until one of them repaints.
    setBufferedToImage (true);
}

void ListBoxFooter::addSlot()
{
    // At the limit the same count is written again, and onAdd still runs.
    slotCount.setInt (std::min (slotCount.getInt() + 1, InletDefinitions::slotsPerChain));
    slotCountWatcher.check();
    juce::NullCheckedInvocation::invoke (onAdd);
}

void ListBoxFooter::showFullness()
{
    Textbutton_add_lnf::setFull (addButton, slotCount.getInt() >= InletDefinitions::slotsPerChain);
}

void ListBoxFooter::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();
    const juce::Line topEdge (area.getTopLeft(), area.getTopRight());

    g.fillAll (juce::Colour (0x33696969));
    g.setColour (juce::Colours::black);
    g.drawLine (topEdge, 2.0f);

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0x80696969), juce::Colour (0xbff5f5f5), area));
    g.fillAll();
    g.fillAll (SillyColors::footerTint.withAlpha (juce::uint8 { 0x80 }));

    g.setColour (juce::Colours::black);
    g.drawRect (area);

    // The shadow of the last row.
    g.setColour (juce::Colour (0x66000000));

    // The lines are centred on the top edge, so half of each is cut off. At a width of 1000, 15
    // pixels show at 40% black, and the upper 7 or so at 64%, where both overlap.
    for (const auto thickness : { 0.03f, 0.015f })
        g.drawLine (topEdge, static_cast<float> (proportionOfWidth (thickness)));
}

void ListBoxFooter::resized()
{
    constexpr auto margin = 0.03f, pitch = 0.33f;

    // In a footer 300 by 300 each slider is 81 by 121, at x 9, 108 and 207 and y 54. It ends at
    // 175, above the button, which starts at 225.
    const auto width = proportionOfWidth (0.27f);
    const auto top = static_cast<int> (0.5 * (proportionOfHeight (0.7f) - 1.25 * width));
    const auto height = static_cast<int> (1.5 * width);

    for (auto column = 0.0f; auto* control : { &volume, &pan, &mix })
        control->setBounds (proportionOfWidth (pitch * column++ + margin), top, width, height);

    addButton.setBounds (getLocalBounds().removeFromBottom (proportionOfHeight (0.25f)));
}

void ListBoxFooter::mouseEnter (const juce::MouseEvent& event)
{
    if (event.eventComponent == &addButton)
        postHelpMessage ("Add an effect to the channel.");
    else
        clearHelpLine();
}
} // namespace Korvanth
