/*
 * A button that lights up by the values of the sources bound to its left and right sides, and that
 * turns into a single framed drop box in bind mode. The setters only record what has changed and
 * leave it to resized to decide which parts are visible and where. check compares each bound
 * source with the value it last saw, and passes a change of the light on to the button.
 */
#include "controls/BindableButtonComponent.h"

#include "controls/Proportions.h"
#include "modulation/BindingProcessor.h"

namespace Korvanth
{
namespace
{
// The value has to exceed this, so exactly 0.5 stays dark.
constexpr float litThreshold = 0.5f;
} // namespace

/** Follows the value of one side's source. */
struct BindableButtonComponent::SourcePreview
{
    SourcePreview (ParameterState& state, const CurveIds& ids) : curve (ids) { curve.prepare (state); }

    /** True if the value has moved. Only a curve with a node between its ends shapes it. */
    bool update (float source)
    {
        // Read anew each time, so an edited curve counts as a move even while its source stands
        // still.
        curve.readActiveNodes();
        const auto shaped = curve.getActiveCount() > 2 ? curve.shape (source) : source;
        // Stores the new value and compares it with the old one exactly, so the smallest change
        // counts.
        return std::exchange (value, shaped) != shaped;
    }

    MiniBezierGraphProcessor curve;
    float value = 0.0f;
};

BindableButtonComponent::BindableButtonComponent (EditorContext& editorContext, const BindableIds& ids)
    : BindableControl (editorContext, ids, CurvePopUp::Place::ownWindow),
      Watcher (editorContext),
      link (editorContext, button, ids.value)
{
    button.setToggleable (true);
    button.setLookAndFeel (toggleLook);
    addValueControl (button);
}

BindableButtonComponent::~BindableButtonComponent()
{
    // JUCE requires a look to be released by its components before it is destroyed.
    button.setLookAndFeel (nullptr);
}

void BindableButtonComponent::setLayout (Layout newLayout)
{
    layout = newLayout;
    resized();
}

void BindableButtonComponent::setDropBoxesVisible (bool shouldBeVisible)
{
    dropBoxesVisible = shouldBeVisible;
    resized();
}

void BindableButtonComponent::setBindMode (bool shouldBeBare)
{
    // Setting the mode it already has costs no new layout or repaint.
    if (std::exchange (bindMode, shouldBeBare) == shouldBeBare)
        return;

    resized();
    repaint();
}

void BindableButtonComponent::clearBindings()
{
    resetTo (0.0f);
    setBindMode (false);
}

void BindableButtonComponent::paint (juce::Graphics& g)
{
    if (! bindMode)
        return;

    g.setColour (juce::Colour (0xff202020));
    g.drawText ("Bind", 0, 0, getWidth(), proportionOfHeight (titleBand), juce::Justification::centred);
    // Frames the bounds that resized gave the left box, the only one shown in bind mode.
    g.drawRect (dropLeft.getBounds());
}

void BindableButtonComponent::resized()
{
    button.setVisible (! bindMode);
    // Bind mode shows the left box even when the drop boxes are otherwise hidden.
    dropLeft.setVisible (bindMode || dropBoxesVisible);
    dropRight.setVisible (! bindMode && dropBoxesVisible);

    if (bindMode)
    {
        dropLeft.setBoundsRelative (0.225f, 0.5f, 0.55f, 0.2125f);
    }
    else if (layout == Layout::boxesBelow)
    {
        button.setBounds (partOf (*this, 0.0, 0.0, 1.0, 0.45));
        dropLeft.setBounds (partOf (*this, 0.15, 0.8, 0.325, 0.55));
        dropRight.setBounds (partOf (*this, 0.5, 0.8, 0.325, 0.55));
    }
    else
    {
        button.setBounds (partOf (*this, 0.25, 0.0, 0.5, 1.0));
        dropLeft.setBounds (partOf (*this, 0.05, 0.1, 0.15, 0.8));
        dropRight.setBounds (partOf (*this, 0.8, 0.1, 0.15, 0.8));
    }
}

// The side that has moved last decides, and of two that move together the right one.
void BindableButtonComponent::check()
{
    // The previews keep their values while the button is hidden, so a source that has moved
    // meanwhile is noticed at the first check after it is shown again.
    if (! isVisible())
        return;

    const auto wasLit = lit;
    const auto boxes = getBoxes();

    // A side that has just lost its binding drops its preview and puts the light out. This comes
    // before the other loop, so a side that moves in the same check can still light the button.
    // One that stays still does not.
    for (size_t side = 0; side < boxes.size(); ++side)
        if (! boxes[side]->binding.isBound() && std::exchange (previews[side], nullptr) != nullptr)
            lit = false;

    for (size_t side = 0; side < boxes.size(); ++side)
    {
        const auto& binding = boxes[side]->binding;
        auto& preview = previews[side];

        if (! binding.isBound())
            continue;

        // A new preview starts at 0, so a source already at 0.8 counts as moved and lights the
        // button at once, while one at 0 leaves the light as it was.
        if (preview == nullptr)
            preview = std::make_unique<SourcePreview> (context.state, binding.ids.curve);

        // The later side overwrites the earlier: if the left one moves to 0.9 and the right one to
        // 0.2 in the same check, the button goes dark.
        if (preview->update (context.modulation.sourceValue (binding.getSource())))
            lit = preview->value > litThreshold;
    }

    if (lit != wasLit)
        Textbutton_inlet_toggle_lnf::setLit (button, lit);
}
} // namespace Korvanth
