/*
 * Turns mouse gestures into edits of a curve's node parameters. A press refreshes the hover, opens
 * a Gesture whose edit lasts until the release, and may add a node. Drags then steer a node, bend
 * a segment or move one, and a release without movement can remove the node under the pointer.
 * JUCE sends mouseDoubleClick after the second release, so that handler opens an edit of its own,
 * which goes on from clickStep.
 */
#include "controls/curve/CurveEditor.h"

namespace Korvanth
{
namespace
{
constexpr auto fineSpeed = 0.1f;
constexpr int mostRandomNodes = 9;
constexpr auto mostRandomBend = 0.25f;
constexpr Point randomFillStart { 0.0f, 0.5f, 0.0f, true };
} // namespace

CurveEditor::Gesture::Gesture (ParameterState& state, CurveView view, juce::Point<float> position,
                               std::optional<int> stepToContinue)
    : edit (state, stepToContinue),
      restoreCount (state.getRestoreCount()),
      press (position),
      start (std::move (view)),
      segment (start.findSegmentAt (position.x)),
      dragPosition (position)
{
}

// The segment is looked up again because an added node shifts the index of each segment to its
// right.
void CurveEditor::Gesture::restartFrom (CurveView view)
{
    start = std::move (view);
    segment = start.findSegmentAt (press.x);
}

CurveEditor::CurveEditor (EditorContext& context, const CurveIds& ids, const Feel& feelOfCurve)
    : state (context.state),
      feel (feelOfCurve),
      nodes (context.state, ids),
      restoreWatcher (context, [this] { nodes.ensureDefaultNodes(); }),
      viewAtLastTick (getView())
{
    state.unlessRestoring ([this] { nodes.ensureDefaultNodes(); });
}

void CurveEditor::visibilityChanged()
{
    if (isVisible())
        startTimer (feel.tickMs);
    else
        stopTimer();
}

void CurveEditor::timerCallback()
{
    // Polling also catches changes that no mouse event reports, such as a parameter moved
    // elsewhere or a new size, since views compare their nodes and their dimensions.
    if (auto view = getView(); view != viewAtLastTick)
    {
        viewAtLastTick = std::move (view);
        repaint();
    }

    // A host may keep the keyboard to itself, so that no event tells of Alt.
    updateCursor();
}

void CurveEditor::mouseMove (const juce::MouseEvent& event)
{
    const auto view = getView();
    const auto pointer = event.getPosition().toFloat();
    setHover ({ pointer, view.findNodeAt (pointer), view.hitTestCurve (pointer) });
}

void CurveEditor::mouseExit (const juce::MouseEvent&)
{
    setHover ({});
}

void CurveEditor::mouseDown (const juce::MouseEvent& event)
{
    mouseMove (event);

    // The second press of a double-click keeps both values, so it knows whether a node was already
    // added and goes on with the first click's undo step.
    if (event.getNumberOfClicks() == 1)
    {
        clicksAddedNode = false;
        clickStep.reset();
    }

    gesture.emplace (state, getView(), event.getPosition().toFloat(), clickStep);

    if (hover.isOnCurve && hover.node == -1 && ! event.mods.isAltDown() && ! asksForRandomFill (event.mods))
    {
        // The gesture is already open, so the insertion falls within its edit. Hovering the new
        // node lets dragNode steer it at once, and the restart gives segment drags a view that
        // includes it.
        insertNode (gesture->press);
        setHoveredNode (getView().findNodeAt (gesture->press));
        gesture->restartFrom (getView());
        clicksAddedNode = true;
    }
}

void CurveEditor::mouseDrag (const juce::MouseEvent& event)
{
    // After a restore, what was pressed on is gone.
    if (! gesture.has_value() || gesture->restoreCount != state.getRestoreCount())
        return;

    const auto offset = event.getOffsetFromDragStart().toFloat();
    // Once set, this stays set: a drag that comes back to its start is still a drag, and mouseUp
    // then removes nothing.
    gesture->hasMoved |= ! offset.isOrigin();

    if (! gesture->hasMoved)
        return;

    if (! event.mods.isAltDown())
        gesture->returnsPointer = dragNode (offset, event.mods.isShiftDown());
    else if (gesture->segment != -1 && event.mods.isCtrlDown())
        dragSegment (offset);
    else if (gesture->segment != -1)
        bendSegment (offset.y);

    updateCursor();
    repaint();
}

void CurveEditor::mouseUp (const juce::MouseEvent& event)
{
    if (! gesture.has_value())
        return;

    const auto keepsNode = clicksAddedNode || asksForRandomFill (event.mods);

    // Runs before the gesture is reset, so that the removal falls within its edit. removeNode
    // ignores -1 and the two end nodes.
    if (! gesture->hasMoved && ! keepsNode)
        nodes.removeNode (hover.node);

    if (gesture->returnsPointer)
        juce::Desktop::setMousePosition (localPointToGlobal (gesture->dragPosition).roundToInt());

    const auto versionBefore = state.getHistoryVersion();
    gesture.reset();

    if (state.getHistoryVersion() != versionBefore)
        clickStep = state.getHistoryVersion();
    setHover ({ hover.pointer });
    updateCursor();
}

void CurveEditor::mouseDoubleClick (const juce::MouseEvent& event)
{
    const UserEdit edit (state, clickStep);
    const auto keys = event.mods;
    const auto press = event.getMouseDownPosition().toFloat();

    if (asksForRandomFill (keys))
        randomiseGraph();
    else if (keys.isAltDown() && keys.isCtrlDown() && keys.isShiftDown())
        nodes.clearCurve();
    else if (keys.isAltDown())
        straightenSegment (getView().findSegmentAt (press.x));
    else if (! clicksAddedNode)
        insertNode (press);

    repaint();
}

void CurveEditor::setHover (const CurveHover& newHover)
{
    const auto old = std::exchange (hover, newHover);

    if (old.node != hover.node || old.isOnCurve != hover.isOnCurve)
        hoverChanged();

    // Movement along the curve repaints too, because the highlighted segment depends on the
    // pointer's position.
    if (old.node != -1 || old.isOnCurve || hover.node != -1 || hover.isOnCurve)
        repaint();
}

void CurveEditor::setHoveredNode (int node)
{
    setHover ({ hover.pointer, node, hover.isOnCurve });
}

void CurveEditor::updateCursor()
{
    if (gesture.has_value() && gesture->hidesPointer)
        setMouseCursor (juce::MouseCursor::NoCursor);
    else if (juce::ModifierKeys::getCurrentModifiers().isAltDown())
        setMouseCursor (juce::MouseCursor::DraggingHandCursor);
    else
        setMouseCursor (juce::MouseCursor::NormalCursor);
}

bool CurveEditor::asksForRandomFill (juce::ModifierKeys keys) const
{
    return keys.isCtrlDown() && keys.isShiftDown() && isRandomKeyDown();
}

float CurveEditor::snapToGrid (float value) const
{
    const auto step = getSnapStep();

    // A step of zero would make fmod return NaN.
    if (step == 0.0f)
        return value;

    // With a step of 1/64 (0.015625), 0.02 leaves 0.0044 and goes down to 0.015625, while 0.025
    // leaves 0.0094 and goes up to 0.03125. An exact half goes down.
    const auto remainder = std::fmod (value, step);
    return remainder <= step / 2.0f ? value - remainder : value + step - remainder;
}

Point CurveEditor::placedAt (Point node, juce::Point<float> position) const
{
    node.x = snapToGrid (position.x / static_cast<float> (getWidth()));
    node.y = snapToGrid (position.y / static_cast<float> (getHeight()));
    return node;
}

void CurveEditor::insertNode (juce::Point<float> position)
{
    const auto view = getView();
    const auto slot = nodes.insertNode (position.x / view.width, position.y / view.height);

    // A segment's bend is stored in the node at its right end. The new node brings a straight bend
    // of its own, so only the segment after it, slot + 1, still has the old one.
    if (slot != -1)
        straightenSegment (slot + 1);
}

void CurveEditor::straightenSegment (int segment)
{
    if (segment != -1 && segment < nodes.countActiveNodes())
        nodes[segment].bend.set (BezierGraph::Definitions::straightBend);
}

void CurveEditor::bendSegment (float offset)
{
    const auto& start = gesture->start;

    // Counts from the bend at the press, so that repeated drag events do not add up: 30 pixels
    // down in a view 300 high asks for 0.1 more than at the press.
    nodes[gesture->segment].bend.set (start.node (gesture->segment).bend + offset / start.height);
    nodes.sortNodes();
}

bool CurveEditor::dragNode (juce::Point<float> offset, bool isFine)
{
    const auto index = hover.node;
    const auto count = nodes.countActiveNodes();

    if (index == -1 || index >= count)
        return false;

    const auto node = nodes.getNode (index);
    auto speed = isFine ? juce::Point (fineSpeed, fineSpeed) : juce::Point (1.0f, 1.0f);

    for (int other = 0; other < nodes.size(); ++other)
        if (other != index && std::abs (nodes[other].x.get() - node.x) < feel.crowdedDistance)
            speed = { feel.crowdedSpeed, 1.0f };

    gesture->hidesPointer = true;
    // The steered position stays unsnapped from event to event. In a view 300 wide, a cell of 1/64
    // is about 4.7 pixels, so one-pixel steps taken from the snapped node would fall back each
    // time.
    gesture->dragPosition += (offset - std::exchange (gesture->lastOffset, offset)) * speed;
    const auto target = placedAt (node, gesture->dragPosition);

    if (index == 0 || index == count - 1)
    {
        nodes[index].y.set (target.y);
        nodes.sortNodes();
        return true;
    }

    nodes.setNode (index, target);
    const auto newIndex = nodes.sortNodes (index);
    // Once the hover is lost, the next drag event finds no node: dragNode returns false, and the
    // pointer is not put back on release.
    const auto isLost = ! feel.keepsDraggedNode && getView().findNodeAt (gesture->dragPosition) == -1;
    setHoveredNode (isLost ? -1 : newIndex);
    return true;
}

// Each step starts from the curve as it was at the press, so the nodes that the segment passes are not lost.
void CurveEditor::dragSegment (juce::Point<float> offset)
{
    const auto& start = gesture->start;
    const auto segment = gesture->segment;

    for (int i = start.count() - 1; i >= 0; --i)
    {
        const auto isMoved = i == segment || i == segment - 1;
        nodes.setNode (i, isMoved ? placedAt (start.node (i), start.position (i) + offset) : start.node (i));
    }

    nodes.sortNodes();

    if (segment == 1 || segment == start.count() - 1)
        nodes.syncEndLevels (segment);
}

void CurveEditor::randomiseGraph()
{
    // Two slots are kept for the nodes set after the loop, so a curve of seven gets five random
    // nodes, and one of eleven or more gets nine.
    const auto randomCount = std::min (mostRandomNodes, nodes.size() - 2);
    juce::Random random;

    nodes.clearCurve();

    for (int i = 1; i <= randomCount; ++i)
        nodes.setNode (i, { snapToGrid (random.nextFloat()), snapToGrid (random.nextFloat()),
                            random.nextFloat() * mostRandomBend, true });

    nodes.setNode (0, randomFillStart);
    nodes.setNode (randomCount + 1, randomFillStart);
    nodes.sortNodes();
}
} // namespace Korvanth
