/*
 * Shows the source bound to one side of a control and turns mouse gestures and drops into edits of
 * that binding. The gestures that edit it write to the binding first and then call checkNow, so
 * the box catches up at once. Changes from elsewhere are taken up by the same check, which
 * repaints and calls onChange when the binding reports news.
 */
#include "controls/DropBox.h"

#include "controls/Fonts.h"
#include "controls/SourceNames.h"

namespace Korvanth
{
namespace
{
constexpr float pixelsForWholeAmount = 1000.0f;
constexpr float amountPerWheelUnit = 0.15f;

const juce::Colour textColour { 0xff202020 };
const juce::Colour hoverTextColour { 0xffd40000 };

/** How a free box looks while a source is being dragged. */
struct Invitation
{
    juce::uint32 top, bottom, outline;
};

constexpr Invitation waiting { 0x80d4d4d4, 0x80fcfcfc, 0xff202020 };
constexpr Invitation hovered { 0x80c4c4c4, 0x80d4d4d4, 0xff101010 };

// The gradient is measured from y = 0 and not from the top of the area, so the area is expected to
// start there, as local bounds do.
void paintInvitation (juce::Graphics& g, juce::Rectangle<float> area, const Invitation& colours)
{
    const auto width = area.getWidth(), height = area.getHeight();
    const auto frame = area.reduced (0.05f * (width + height), 0.1f * height);
    const auto thickness = 0.005f * width;

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (colours.top), 0.0f, juce::Colour (colours.bottom),
                                                       0.25f * height));
    g.fillRect (frame);
    g.setColour (juce::Colour (colours.outline));
    // Widths below 200 give a thickness under 1 and are drawn with 0.5 instead.
    g.drawRect (frame, thickness < 1.0f ? 0.5f : thickness);
}

// Gives noSource for a description that names no source, which is how isInterestedInDragSource
// turns away foreign drags.
int sourceOf (const juce::DragAndDropTarget::SourceDetails& details)
{
    return sourceIndexOf (details.description.toString());
}
} // namespace

// The control's prefix becomes the component's name, and findRefusal compares it with the dragged
// description to detect a control being bound to itself.
DropBox::DropBox (EditorContext& editorContext, const BindableIds& controlIds, size_t side)
    : Component (controlIds.prefix),
      HelpMessage (editorContext),
      Watcher (editorContext),
      binding (editorContext.state, controlIds.sides[side]),
      context (editorContext)
{
    setViewportIgnoreDragFlag (true);
    setRepaintsOnMouseActivity (true);
}

void DropBox::paint (juce::Graphics& g)
{
    if (binding.isBound())
    {
        const auto textHeight = proportionOfHeight (0.8f);
        // Remembers which colour was used, so that check can tell when the pointer's state no
        // longer matches the picture.
        paintedUnderPointer = isMouseOverOrDragging();
        g.setColour (paintedUnderPointer ? hoverTextColour : textColour);
        g.setFont (Fonts::arial (static_cast<float> (textHeight), Fonts::Weight::bold));
        g.drawText (sourceLabel (binding.getSource()), 0, proportionOfHeight (0.1f), getWidth(), textHeight,
                    juce::Justification::centred);
    }
    else if (showDropBoxes)
    {
        paintInvitation (g, getLocalBounds().toFloat(), dragHover ? hovered : waiting);
    }
}

void DropBox::mouseEnter (const juce::MouseEvent&)
{
    if (binding.isBound())
        postHelpMessage ("Dropbox. Ctrl + click to customize the minimap.");
}

void DropBox::mouseExit (const juce::MouseEvent&)
{
    clearHelpLine();
}

void DropBox::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isCtrlDown())
    {
        toggleMinimapFlag();

        if (binding.isBound())
            juce::NullCheckedInvocation::invoke (onOpenCurve);
    }
    else if (hasAmountToEdit() && event.mods.withoutMouseButtons() == juce::ModifierKeys::altModifier)
    {
        // Alt must be the only modifier held. This resets the amount alone, and the source stays
        // bound.
        binding.amount->reset();
        checkNow();
    }
    else if (hasAmountToEdit())
    {
        amountAtPress = binding.amount->get();
        // The edit stays open until mouseUp, so it spans all the writes of one drag.
        amountDrag.emplace (context.state);
    }
}

void DropBox::mouseDrag (const juce::MouseEvent& event)
{
    // A press with Ctrl or Alt opens no edit, and the source can disappear in the middle of a
    // drag.
    if (! amountDrag.has_value() || ! binding.isBound())
        return;

    const auto way = event.position - event.mouseDownPosition;
    // Counted from the press, not from the last event. Starting at 0.5, a drag of 100 pixels right
    // and 50 up adds 0.15 and gives 0.65.
    binding.amount->set (amountAtPress + (way.x - way.y) / pixelsForWholeAmount);
    checkNow();
}

void DropBox::mouseUp (const juce::MouseEvent&)
{
    amountDrag.reset();
}

void DropBox::mouseDoubleClick (const juce::MouseEvent&)
{
    binding.unbind();
    checkNow();
}

void DropBox::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (! wheelSetsAmount || ! hasAmountToEdit())
    {
        Component::mouseWheelMove (event, wheel);
        return;
    }

    // The axis that turned further wins. A vertical delta of 0.2 adds 0.03 to the amount, or takes
    // 0.03 away if the wheel is reversed.
    const auto turn = std::abs (wheel.deltaX) > std::abs (wheel.deltaY) ? -wheel.deltaX : wheel.deltaY;
    binding.amount->set (binding.amount->get() + amountPerWheelUnit * (wheel.isReversed ? -turn : turn));
    checkNow();
}

bool DropBox::isInterestedInDragSource (const SourceDetails& details)
{
    return sourceOf (details) != InletDefinitions::noSource;
}

void DropBox::itemDragEnter (const SourceDetails& details)
{
    setDragHover (true);

    if (const auto refusal = findRefusal (details); refusal.isNotEmpty())
        postHelpMessage (refusal, HelpKind::warning);
}

void DropBox::itemDragExit (const SourceDetails&)
{
    setDragHover (false);
}

void DropBox::itemDropped (const SourceDetails& details)
{
    // A refused source still hovers and can be dropped, since itemDragEnter only warns, so the
    // test is repeated here.
    if (findRefusal (details).isEmpty())
        binding.bind (sourceOf (details));

    // JUCE sends no itemDragExit after a drop, so the hover state is cleared here.
    setDragHover (false);
    checkNow();
}

void DropBox::check()
{
    if (std::exchange (showDropBoxes, context.isDraggingSource) != context.isDraggingSource)
        repaint();

    // While a pop-up is modal, JUCE tells a box neither that the pointer has left nor that it has come back.
    if (binding.isBound() && isMouseOverOrDragging() != paintedUnderPointer)
        repaint();

    // follow stores what it has seen and reports a change once, so both the repaint and the
    // callback must happen on this call.
    if (binding.follow())
    {
        repaint();
        juce::NullCheckedInvocation::invoke (onChange);
    }
}

void DropBox::checkNow()
{
    context.state.unlessRestoring ([this] { check(); });
}

void DropBox::toggleMinimapFlag()
{
    minimapFlag = ! minimapFlag;
    const auto key = binding.ids.source + InletDefinitions::minimapSuffix;
    // Passing no undo manager keeps the flag out of the tree's undo history.
    context.state.withTree ([&] (juce::ValueTree& tree) { tree.setProperty (key, minimapFlag, nullptr); });
}

void DropBox::setDragHover (bool isHovering)
{
    dragHover = isHovering;
    repaint();
}

// An empty result means that the source is accepted. The test for the control itself comes first,
// so its message wins where both refusals apply.
juce::String DropBox::findRefusal (const SourceDetails& details) const
{
    if (details.description.toString() == getName())
        return "Warning: can not bind a graph or macro to itself.";

    if (graphsOnly && ! isLfoSource (sourceOf (details)))
        return "Warning: can only bind with graphs and not macros.";

    return {};
}
} // namespace Korvanth
