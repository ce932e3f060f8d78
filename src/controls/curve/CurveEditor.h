#pragma once

#include "controls/ParameterWatcher.h"
#include "controls/curve/CurvePainter.h"

namespace Korvanth
{
/** The gestures that edit a curve, an LFO's or a binding's. Each is one step of undo.

    It gives an empty curve its default nodes when it is built and after a restore, and ticks only while visible.
*/
class CurveEditor : public juce::Component, protected juce::Timer
{
public:
    using Timer::isTimerRunning;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void visibilityChanged() override;

    /** With this key down, Ctrl + Shift + double-click fills the curve at random. */
    std::function<bool()> isRandomKeyDown = [] { return juce::KeyPress::isKeyCurrentlyDown ('R'); };

protected:
    /** How the two kinds of curve differ under the hand. */
    struct Feel
    {
        int tickMs;

        /** A node this close in x to another moves sideways at a lower speed, which makes steps easy to draw. */
        float crowdedDistance, crowdedSpeed;

        /** If not, a drag ends when the pointer leaves its node behind. */
        bool keepsDraggedNode;
    };

    CurveEditor (EditorContext& context, const CurveIds& ids, const Feel& feelOfCurve);

    CurveView getView() const { return { nodes, getLocalBounds() }; }
    const CurveHover& getHover() const noexcept { return hover; }

    void timerCallback() override;

private:
    /** What lasts from a press to its release. */
    struct Gesture
    {
        Gesture (ParameterState& state, CurveView view, juce::Point<float> position, std::optional<int> stepToContinue);

        /** Drags start from the curve as it is now, with the node that the press may have added. */
        void restartFrom (CurveView view);

        const UserEdit edit;
        const int restoreCount;
        const juce::Point<float> press;
        CurveView start;
        int segment;

        bool hasMoved = false;
        bool hidesPointer = false;
        bool returnsPointer = false;

        /** Where the dragged node is steered to; it falls behind the real pointer in a slow drag. */
        juce::Point<float> dragPosition;
        juce::Point<float> lastOffset;
    };

    /** The width of a grid cell as a share of the graph, or 0 for no snapping. */
    virtual float getSnapStep() const = 0;

    /** The pointer has reached or left a node or the curve. */
    virtual void hoverChanged() {}

    void setHover (const CurveHover& newHover);
    void setHoveredNode (int node);
    void updateCursor();
    bool asksForRandomFill (juce::ModifierKeys keys) const;

    float snapToGrid (float value) const;
    Point placedAt (Point node, juce::Point<float> position) const;

    void insertNode (juce::Point<float> position);
    void straightenSegment (int segment);
    void bendSegment (float offset);
    bool dragNode (juce::Point<float> offset, bool isFine);
    void dragSegment (juce::Point<float> offset);
    void randomiseGraph();

    ParameterState& state;
    const Feel feel;
    PointContainer nodes;
    RestoreWatcher restoreWatcher;

    CurveHover hover;
    CurveView viewAtLastTick;
    std::optional<Gesture> gesture;

    /** A click or double-click adds one node at most, and does not remove the one that it added. */
    bool clicksAddedNode = false;

    /** The history's version after the last click's edit, with which the rest of a double-click goes on. */
    std::optional<int> clickStep;
};
} // namespace Korvanth
