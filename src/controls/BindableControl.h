#pragma once

#include "controls/CurvePopUp.h"
#include "controls/DropBox.h"
#include "controls/ParameterWatcher.h"

namespace Korvanth
{
/** What the modulatable controls share: a title, a help text, two drop boxes and the pop-up of their shaping curves.

    A control follows its parameters by itself, so to change it, write those. Give it its help text by postHelpMessage.
*/
class BindableControl : public juce::Component, public HelpMessage
{
public:
    /** A title that is not shown still heads the pop-up. */
    void setTitle (const juce::String& newTitle, bool shouldShow);

    void mouseEnter (const juce::MouseEvent&) override { showHelpMessage(); }
    void mouseExit (const juce::MouseEvent&) override { clearHelpLine(); }

    /** The control's own value, before modulation. */
    const ParameterRef parameter;

    DropBox dropLeft, dropRight;

protected:
    /** Draws one stretch of a binding's range, between two positions in 0..1. */
    using RangePainter = std::function<void (size_t side, float from, float to)>;

    BindableControl (EditorContext& editorContext, const BindableIds& ids, CurvePopUp::Place popUpPlace);

    std::array<DropBox*, 2> getBoxes() { return { &dropLeft, &dropRight }; }

    /** Adds the slider or button that edits the value. */
    void addValueControl (juce::Component& control);

    /** Sets the value and removes both bindings, as one step of undo. */
    void resetTo (float value);

    void paintTitle (juce::Graphics& g, float bandHeight, float fontHeight) const;
    void paintRanges (juce::Graphics& g, juce::Colour colour, const RangePainter& paintRange);

    /** The title's share of the control's height. */
    static constexpr float titleBand = 0.2f;

    EditorContext& context;

private:
    virtual juce::String getPopUpTitle() const { return getTitle(); }

    bool showTitle = true;
    CurvePopUp popUp;
    const DropBox* boxOfPopUp = nullptr;
    ParameterWatcher valueWatcher;
};
} // namespace Korvanth
