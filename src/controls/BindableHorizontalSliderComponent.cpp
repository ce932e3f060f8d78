/*
 * Lays out a linear slider between two drop boxes and draws the reach of each binding as a bar
 * above it. If the IDs belong to an LFO, the constructor creates rateMode, and the other methods
 * test that pointer to choose between plain and rate behaviour. In rate mode the fader ignores the
 * right button, but the press still arrives at this component's mouseDown, because the base class
 * listens to the slider's mouse events.
 */
#include "controls/BindableHorizontalSliderComponent.h"

#include "controls/SillyColors.h"
#include "controls/SourceNames.h"
#include "controls/looks/ComboBoxLooks.h"
#include "core/BezierGraphDefinitions.h"

namespace Korvanth
{
namespace
{
constexpr int faderDragPixels = 1000;

// As fractions of the control's height.
constexpr std::array barY { 0.1f, 0.25f };
constexpr float barStrokeBase = 0.6f;

/** As a fraction of the base above. */
constexpr float barStroke = 0.16f;

/** A tempo-locked cycle's length in bars, from the slowest. */
constexpr std::array noteNames { "8", "4", "2", "1", "1/2", "1/4", "1/8", "1/16", "1/32", "1/64" };

// Both arrays must keep the same order and length, since formatRateText picks the mark by the
// number in the mode parameter.
constexpr std::array modeNames { "Single", "Dotted", "Triple" };
constexpr std::array modeMarks { "", ".", " T" };
} // namespace

/** What only an LFO's rate has: its tempo lock, and the unseen box whose menu offers the playback modes. */
struct BindableHorizontalSliderComponent::RateMode
{
    RateMode (EditorContext& editorContext, const LfoIds& ids)
        : tempoLock (editorContext.state[ids.tempoLock]),
          mode (editorContext, modeBox, ids.tempoMode)
    {
        modeBox.setLookAndFeel (modeLook);
        // The box is stretched over the whole control, so it must let clicks through. It serves
        // only as the anchor and owner of the menu.
        modeBox.setInterceptsMouseClicks (false, false);
        modeBox.setWantsKeyboardFocus (false);
        modeBox.addItemList ({ modeNames.data(), static_cast<int> (modeNames.size()) }, 1);
        // The link was made while the box was still empty, so it is refreshed once the items
        // exist.
        mode.refresh();
    }

    const ParameterRef tempoLock;
    SharedLook<BoundHorizontal_Combobox_lnf> modeLook;
    // Declared after its look and before the link that refers to it. Destruction runs in reverse,
    // so the link goes first and the look last.
    juce::ComboBox modeBox;
    ComboBoxLink mode;
};

void BindableHorizontalSliderComponent::Fader::mouseDown (const juce::MouseEvent& event)
{
    // The button is judged once, at the press, and the drag and the release follow that verdict.
    // The base slider therefore gets no drag or release for a press that it was not told about.
    isHeld = takesRightButton || ! event.mods.isRightButtonDown();

    if (isHeld)
        Slider::mouseDown (event);
}

void BindableHorizontalSliderComponent::Fader::mouseDrag (const juce::MouseEvent& event)
{
    if (isHeld)
        Slider::mouseDrag (event);
}

void BindableHorizontalSliderComponent::Fader::mouseUp (const juce::MouseEvent& event)
{
    if (std::exchange (isHeld, false))
        Slider::mouseUp (event);
}

BindableHorizontalSliderComponent::BindableHorizontalSliderComponent (EditorContext& editorContext,
                                                                      const BindableIds& ids)
    : BindableControl (editorContext, ids, CurvePopUp::Place::insideEditor),
      link (editorContext, slider, ids.value)
{
    setComponentID (ids.valueWord);
    dropLeft.wheelSetsAmount = dropRight.wheelSetsAmount = true;
    slider.setMouseDragSensitivity (faderDragPixels);
    slider.setLookAndFeel (mixerLook);
    addValueControl (slider);

    if (const auto owner = sourceIndexOf (ids.prefix); isLfoSource (owner))
    {
        rateMode = std::make_unique<RateMode> (context, LfoIds (owner));
        // Index 0 places the unseen box behind the slider and the drop boxes.
        addAndMakeVisible (rateMode->modeBox, 0);
        slider.setLookAndFeel (rateLook);
        slider.takesRightButton = false;
        slider.onValueChange = [this] { postValueHelp(); };
    }
}

// Defined here because the unique_ptr can only delete a RateMode where that type is complete, and
// the header merely declares it.
BindableHorizontalSliderComponent::~BindableHorizontalSliderComponent() = default;

void BindableHorizontalSliderComponent::paint (juce::Graphics& g)
{
    const auto height = static_cast<float> (getHeight());
    paintTitle (g, std::trunc (titleBand * height), std::trunc (0.15f * height));

    // The bars follow this inner part of the slider's bounds. In a control 200 wide the slider
    // covers 40 to 160, so the track starts at 46 and is 102 long, and position 0.5 falls at x =
    // 97.
    const auto track = slider.getBounds().toFloat().getProportion (juce::Rectangle (0.05f, 0.0f, 0.85f, 1.0f));
    // At a height of 50 the base is 30 and the stroke 4.8 pixels.
    const auto stroke = barStroke * static_cast<float> (proportionOfHeight (barStrokeBase));

    paintRanges (g, SillyColors::source,
                 [&] (size_t side, float from, float to)
                 {
                     const auto y = height * barY[side];
                     g.drawLine (track.getRelativePoint (from, 0.0f).x, y, track.getRelativePoint (to, 0.0f).x, y,
                                 stroke);
                 });
}

void BindableHorizontalSliderComponent::resized()
{
    slider.setBoundsRelative (0.2f, 0.25f, 0.6f, 0.7f);
    dropLeft.setBoundsRelative (0.05f, 0.45f, 0.125f, 0.35f);
    dropRight.setBoundsRelative (0.8f, 0.45f, 0.125f, 0.35f);

    if (rateMode != nullptr)
        rateMode->modeBox.setBounds (getLocalBounds());
}

void BindableHorizontalSliderComponent::mouseEnter (const juce::MouseEvent& event)
{
    if (rateMode != nullptr)
        postValueHelp();
    else
        BindableControl::mouseEnter (event);
}

void BindableHorizontalSliderComponent::mouseDown (const juce::MouseEvent& event)
{
    if (rateMode != nullptr && rateMode->tempoLock.isOn() && event.mods.isRightButtonDown() && event.mods.isShiftDown())
        rateMode->modeBox.showPopup();
}

void BindableHorizontalSliderComponent::postValueHelp()
{
    postHelpMessage (formatRateText());
}

// Needs rateMode. The callers see to that: mouseEnter tests it first, and onValueChange is set
// only in rate mode.
juce::String BindableHorizontalSliderComponent::formatRateText() const
{
    const auto position = clamp01 (parameter.get());

    if (! rateMode->tempoLock.isOn())
        return juce::String (20.0f - 1.0f / BezierGraph::Definitions::freeRateRange.convertFrom0to1 (position)) + "Hz";

    // Truncation gives the last name to position 1 alone. With ten names, position 0.5 becomes
    // 4.5, then index 4, which is "1/2"; in mode 1 the text starts with "1/2.".
    const auto note = static_cast<size_t> (position * static_cast<float> (noteNames.size() - 1));
    const auto mode = static_cast<size_t> (rateMode->mode.parameter.getInt());
    return juce::String (noteNames[note]) + modeMarks[mode]
           + "  (Shift + right click on slider to change playback mode.)";
}
} // namespace Korvanth
