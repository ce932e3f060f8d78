/*
 * Paints the handle of one source and starts the drag that carries its tag to a drop target. The
 * tag is set once, as the component's name, and travels as the drag's description. While a drag
 * lasts, a flag is on in both the shared context and the saved tree; showDropBoxes writes the two
 * together, and the release or the destructor turns them off.
 */
#include "controls/Envelop.h"

#include "controls/Fonts.h"
#include "controls/SillyColors.h"
#include "controls/SourceNames.h"

namespace Korvanth
{
namespace
{
void paintMacroBackground (juce::Graphics& g, juce::Rectangle<float> area)
{
    g.fillAll (juce::Colours::whitesmoke);
    g.setGradientFill ({ SillyColors::accent.withAlpha (0.7f), area.getRelativePoint (0.35f, 0.5f),
                         SillyColors::accent.withAlpha (0.8f), area.getRelativePoint (0.9f, 0.5f), false });
    g.fillAll();
    g.fillAll (juce::Colour (0xa6000000));
}

void paintLfoBackground (juce::Graphics& g, juce::Rectangle<float> area, bool isFlat)
{
    if (isFlat)
        g.setColour (juce::Colour (0xff070707));
    else
        g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xff0c0c0c), juce::Colour (0xff343434), area));

    g.fillRoundedRectangle (area, 0.25f * area.getHeight());
}
} // namespace

Envelop::Envelop (EditorContext& editorContext, int sourceIndex)
    : Component (sourceTag (sourceIndex)),
      HelpMessage (editorContext),
      context (editorContext),
      source (sourceIndex)
{
}

Envelop::~Envelop()
{
    // The editor may close in the middle of a drag, and the flag is part of the saved state.
    if (context.isDraggingSource)
        showDropBoxes (false);
}

void Envelop::setFlatDark (bool shouldBeFlat)
{
    if (std::exchange (flatDark, shouldBeFlat) != shouldBeFlat)
        repaint();
}

void Envelop::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();
    const auto isMacro = isMacroSource (source);

    if (isMacro)
        paintMacroBackground (g, area);
    else
        paintLfoBackground (g, area, flatDark);

    // A handle of 100 x 20 gives the label 80 x 16 at (10, 2), and the font a height of 16.
    const auto labelArea = area.getProportion (juce::Rectangle (0.1f, 0.1f, 0.8f, 0.8f)).toNearestInt();
    g.setColour (juce::Colour (0xbff5f5f5));
    g.setFont (Fonts::arial (static_cast<float> (proportionOfHeight (0.8f)),
                             isMacro ? Fonts::Weight::plain : Fonts::Weight::bold));
    g.drawText (sourceLabel (source), labelArea, juce::Justification::centred);
}

void Envelop::mouseEnter (const juce::MouseEvent&)
{
    postHelpMessage ("A Macro envelop that binds with other controls by drag and drop.");
}

void Envelop::mouseExit (const juce::MouseEvent&)
{
    // A lasting warning less than three seconds old survives this, as the help line refuses normal
    // text until then.
    clearHelpLine();
}

void Envelop::mouseDrag (const juce::MouseEvent& event)
{
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);

    // Drag events keep coming while the mouse moves, so one that finds a drag under way must not
    // start another.
    if (container == nullptr || container->isDragAndDropActive())
        return;

    showDropBoxes (true);
    // The empty image makes JUCE drag a snapshot of this handle.
    container->startDragging (getName(), this, juce::ScaledImage(), false, nullptr, &event.source);
}

// JUCE sends the release to the component that was pressed, so this runs wherever the pointer is
// by then.
void Envelop::mouseUp (const juce::MouseEvent&)
{
    showDropBoxes (false);
}

void Envelop::showDropBoxes (bool shouldShow)
{
    context.isDraggingSource = shouldShow;
    // The null undo manager keeps this change out of the undo history.
    context.state.withTree ([&] (juce::ValueTree& tree)
                            { tree.setProperty (InletDefinitions::showDropBoxKey, shouldShow ? 1.0 : 0.0, nullptr); });
}
} // namespace Korvanth
