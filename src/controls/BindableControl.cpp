/*
 * Joins a value parameter, two drop boxes and one curve pop-up into a control that a subclass
 * completes with its own slider or button. A new value arrives through the watcher and a changed
 * binding through the box's onChange. Both end in a repaint, where the subclass can call
 * paintTitle and paintRanges.
 */
#include "controls/BindableControl.h"

#include "controls/Fonts.h"
#include "controls/curve/BezierCalloutGraphComponent.h"

namespace Korvanth
{
BindableControl::BindableControl (EditorContext& editorContext, const BindableIds& ids, CurvePopUp::Place popUpPlace)
    : HelpMessage (editorContext),
      parameter (editorContext.state[ids.value]),
      dropLeft (editorContext, ids, BindableIds::left),
      dropRight (editorContext, ids, BindableIds::right),
      context (editorContext),
      popUp (*this, popUpPlace),
      valueWatcher (context, { parameter }, [this] { repaint(); })
{
    for (auto* box : getBoxes())
    {
        addAndMakeVisible (box);

        box->onOpenCurve = [this, box]
        {
            // The two boxes share one pop-up, so this records whose curve it shows. Unbinding the
            // other box then leaves it open.
            boxOfPopUp = box;
            popUp.open (makeCalloutGraph (context, getPopUpTitle().toUpperCase(), box->binding.ids.curve));
        };

        box->onChange = [this, box]
        {
            if (box == boxOfPopUp && ! box->binding.isBound())
                popUp.close();

            repaint();
        };
    }
}

void BindableControl::setTitle (const juce::String& newTitle, bool shouldShow)
{
    if (newTitle == getTitle() && shouldShow == showTitle)
        return;

    Component::setTitle (newTitle);
    showTitle = shouldShow;
    repaint();
}

void BindableControl::addValueControl (juce::Component& control)
{
    // Index 0 puts the control behind the drop boxes, which the constructor has already added, so
    // they stay on top where they overlap.
    addAndMakeVisible (control, 0);
    control.setViewportIgnoreDragFlag (true);
    // With this, mouse events on the control or its children also reach the handlers of this
    // component, such as mouseEnter for the help text.
    control.addMouseListener (this, true);
}

void BindableControl::resetTo (float value)
{
    const UserEdit edit (context.state);
    parameter.set (value);

    for (auto* box : getBoxes())
    {
        // An unbound side returns early from unbind and keeps its amount, hence the separate reset
        // below.
        box->binding.unbind();

        if (box->binding.amount.has_value())
            box->binding.amount->reset();
    }
}

void BindableControl::paintTitle (juce::Graphics& g, float bandHeight, float fontHeight) const
{
    if (! showTitle)
        return;

    g.setColour (juce::Colours::black);
    g.setFont (Fonts::arial (fontHeight));
    g.drawText (getTitle().toUpperCase(), getLocalBounds().toFloat().withHeight (bandHeight),
                juce::Justification::centred);
}

void BindableControl::paintRanges (juce::Graphics& g, juce::Colour colour, const RangePainter& paintRange)
{
    constexpr auto mirrorAlpha = 0.5f;
    const auto value = parameter.get();

    for (const auto side : { BindableIds::left, BindableIds::right })
    {
        const auto reach = getBoxes()[side]->binding.getReach();

        for (const auto& [length, alpha] : { std::pair { reach.forward, 1.0f }, { reach.mirrored, mirrorAlpha } })
        {
            // At value 0.8 a reach of 0.5 is cut to end at 1. At value 1 nothing is left of it,
            // and the stretch is skipped.
            if (const auto end = clamp01 (value + length); end != value)
            {
                g.setColour (colour.withAlpha (alpha));
                paintRange (side, value, end);
            }
        }
    }
}
} // namespace Korvanth
