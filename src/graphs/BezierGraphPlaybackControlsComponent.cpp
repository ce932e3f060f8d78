/*
 * Builds a row of parameter switches from a table. Each row of the table yields a button with an
 * off and an on face, a link that ties it to its parameter, and a registration with the strip for
 * its help text. The table's order is also the order on screen, from left to right.
 */
#include "graphs/BezierGraphPlaybackControlsComponent.h"

#include "graphs/GraphIcons.h"

namespace Korvanth
{
BezierGraphPlaybackControlsComponent::BezierGraphPlaybackControlsComponent (EditorContext& context, const LfoIds& ids)
    : FooterStrip (context, "Controls")
{
    struct Row
    {
        const char* name;
        juce::String id;
        IconButton::Face off, on;
        const char* help;
    };

    // More rows than buttonCount do not compile, and resized() divides the width by the same
    // constant, so the two change together. The retrigger row has the same face for both states,
    // while the MIDI row tells off from on by colour alone.
    const Row rows[buttonCount] {
        { "retrigger", ids.retrigger, { Icons::rings() }, { Icons::rings() }, "Retrigger the LFO." },
        { "single",
          ids.oneShot,
          { Icons::loopingArrow() },
          { Icons::arrowIntoBar() },
          "Set the playback of the LFO to be continuous or oneshot." },
        { "directional",
          ids.direction,
          { Icons::oneWayArrow() },
          { .icon = Icons::twoWayArrow(), .down = SillyColors::iconOver },
          "Set the LFO to be uni-directional or bi-directional." },
        { "tempo",
          ids.tempoLock,
          { Icons::openPadlock() },
          { Icons::closedPadlock() },
          "Lock the LFO's rate to locked to the tempo." },
        { "midi retrigger",
          ids.midiRetrigger,
          { Icons::midiSocket(), SillyColors::iconGrey },
          { Icons::midiSocket() },
          "Set the LFO to retrigger from midi notes being routed in. G1 is triggered by C-2, G2 is tiggered by C#=2, "
          "etc" }
    };

    for (const auto& row : rows)
    {
        auto& button = *buttons.add (std::make_unique<IconButton> (row.name, row.off, row.on));
        // The link is given a reference to the button. The links array is declared after the
        // buttons, so it is destroyed first, while the buttons still exist.
        links.add (std::make_unique<ButtonLink> (context, button, row.id));
        addControl (button, row.id, row.help);
    }
}

void BezierGraphPlaybackControlsComponent::resized()
{
    const auto place = getControlRow().withWidth (getWidth() / buttonCount);

    // At a width of 252 the buttons are 50 wide and start at 0, 50, 100, 151 and 201.
    for (int i = 0; i < buttonCount; ++i)
        buttons[i]->setBounds (place.withX (i * getWidth() / buttonCount));
}
} // namespace Korvanth
