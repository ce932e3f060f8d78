/*
 * Draws a red frame and letter while the limiter is on and nothing otherwise, repainting when the
 * watcher reports a change.
 */
#include "editor/LimiterContainer.h"

#include "controls/Fonts.h"
#include "core/InletDefinitions.h"

namespace Korvanth
{
// The limiter is declared before the watcher, so it is ready when the watcher's list is built.
LimiterContainer::LimiterContainer (EditorContext& context)
    : limiter (context.state[InletDefinitions::limiterId]),
      watcher (context, { limiter }, [this] { repaint(); })
{
}

void LimiterContainer::paint (juce::Graphics& g)
{
    if (! limiter.isOn())
        return;

    g.setColour (juce::Colours::red);
    g.drawRect (getLocalBounds());
    g.setFont (Fonts::standard (0.7f * static_cast<float> (getHeight()), Fonts::Weight::bold));
    g.drawText ("L", getLocalBounds(), juce::Justification::centred);
}
} // namespace Korvanth
