#pragma once

#include "controls/Binding.h"
#include "controls/HelpMessage.h"

namespace Korvanth
{
/** The face of one binding. It takes a dropped source and shows its label; a drag on it sets the amount, a Ctrl+click
    asks for the shaping curve, and a double-click unbinds.
*/
class DropBox final : public juce::Component,
                      public juce::DragAndDropTarget,
                      private HelpMessage,
                      private EditorContext::Watcher
{
public:
    DropBox (EditorContext& editorContext, const BindableIds& controlIds, size_t side);

    void paint (juce::Graphics& g) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;

    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails& details) override;
    void itemDragExit (const SourceDetails&) override;
    void itemDropped (const SourceDetails& details) override;

    Binding binding;

    /** Refuses macros. */
    bool graphsOnly = false;

    /** Off where the wheel is needed for scrolling. */
    bool wheelSetsAmount = false;

    /** Called when the binding's source or reach has changed, whoever changed it. */
    std::function<void()> onChange;

    std::function<void()> onOpenCurve;

private:
    void check() override;
    void checkNow();
    void toggleMinimapFlag();
    void setDragHover (bool isHovering);
    bool hasAmountToEdit() const { return binding.amount.has_value() && binding.isBound(); }

    /** The warning that says why a source cannot be bound here; empty if it can. */
    juce::String findRefusal (const SourceDetails& details) const;

    EditorContext& context;
    std::optional<UserEdit> amountDrag;
    float amountAtPress = 0.0f;
    bool dragHover = false;
    bool showDropBoxes = false;
    bool minimapFlag = false;
    bool paintedUnderPointer = false;
};
} // namespace Korvanth
