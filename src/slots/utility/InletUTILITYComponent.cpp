/*
 * Describes the utility page as data and gives its one button a role that depends on the mode.
 * Each row brings its own first slider with a matching text function, while the Mix slider is
 * common to all and sits in the scheme. getButtonRoles() turns the button into a mono switch, a
 * latch trigger or a drop box for a binding. Since these roles share one button, userChoseType()
 * clears its bindings when certain modes are chosen.
 */
#include "slots/utility/InletUTILITYComponent.h"

#include "slots/ValueTexts.h"
#include "slots/utility/InletUTILITYViewer.h"

namespace Korvanth
{
namespace
{
using namespace ValueTexts;
using enum ControlLayout;
using Mode = UtilityCore::Mode;

// Maps 0..1 to -1..1, so a slider's middle becomes 0.
float bipolar (float value)
{
    return 2.0f * value - 1.0f;
}

juce::String gainText (float value)
{
    constexpr auto boostDb = 12.0f, cutDb = 60.0f;
    // Cuts after four characters without rounding. A minus sign and the decimal point count among
    // the four.
    const auto shortened = [] (float decibels) { return juce::String (decibels).substring (0, 4); };
    const auto position = bipolar (value);

    // Exactly in the middle there is neither boost nor cut, so the text is empty.
    if (position == 0.0f)
        return {};

    if (position > 0.0f)
        return shortened (position * boostDb) + "dB volume gain.";

    const auto decibels = position * cutDb;
    return (decibels <= silenceDb ? juce::String ("-inf ") : shortened (decibels)) + "dB volume reduced.";
}

juce::String balanceText (float value)
{
    // The cast drops the fraction towards zero. A value of 0.25 gives -50, shown as 50% to the
    // left.
    const auto toTheRight = static_cast<int> (bipolar (value) * 100.0f);
    return juce::String (std::abs (toTheRight)) + "% to the " + (toTheRight < 0 ? "left." : "right.");
}

juce::String widthText (float value)
{
    return percent (2.0f * value) + "%  stereo width.";
}

juce::String shiftText (float value)
{
    return whole (bipolar (value) * InletUTILITYDefinitions::shiftLimitHz) + "c frequency shift.";
}

juce::String lengthText (float value)
{
    // Must keep the number and order of noteLengths in InletUTILITYViewer.cpp, or the text would
    // name another length than the one the viewer marks.
    static constexpr std::array notes { "1/128", "1/64", "1/32", "1/16", "1/8", "1/4", "1/2", "1", "2", "4" };
    return entryAt (notes, value) + " beats before repeat.";
}

// The position in the list tells the modes apart. The last row alone uses secondOfTwo, as
// getButtonRoles() puts the glitch's drop box where the first slider has its bounds.
std::vector<PageRow> utilityRows()
{
    return {
        { .layout = two,
          .first = { "Volume", "Adjusts the volume to boost or cut the loudness of the sound.", gainText },
          .description = "Volume mode provides a way to increase or lower the volume." },
        { .layout = two,
          .first = { "Pan", "Adjust the pan from the utility.", balanceText },
          .description = "Pan mode provides a way to adjust the pan." },
        { .layout = two,
          .first = { "Stereo", "Adjust the stereo width from the utility.", widthText },
          .description = "Stereo mode provides a way to adjust the stereo width." },
        { .layout = two,
          .first = { "Freq.", "Adjust the frequency up or down.", shiftText },
          .description = "Frequency mode provides a way to shift the pitch up and down." },
        { .layout = two,
          .first = { "Length", "Adjust the length of the repeater in the latch.", lengthText },
          .description = "Latches on to section of audio and repeats." },
        { .layout = secondOfTwo,
          .first = { "Length", "Adjust the length of the repeater in the latch.", lengthText },
          .description = "Glitch on the audio track." },
    };
}

const PageScheme& utilityScheme()
{
    // Built on the first call and shared afterwards. The first slider is empty here because every
    // row supplies its own. Its reset value of 0.5 suits the modes with a neutral middle, and for
    // the lengths it picks 1/8 in the viewer: 0.5 * 9 = 4.5, cut to index 4.
    static const PageScheme scheme {
        .kind = EffectKind::utility,
        .hoverTexts = { "Scroll to the previous utility.", "Scroll to the next utility.",
                        "A visualize hint of the currently selected utility." },
        .heights = { .viewer = 0.24444441f, .headerArea = 1.2222221f, .controlArea = 1.045f },
        .stepKeys = { { juce::KeyPress::upKey, -1 },
                      { juce::KeyPress::rightKey, -1 },
                      { juce::KeyPress::downKey, 1 },
                      { juce::KeyPress::leftKey, 1 } },
        .sliders = { { {}, { "Mix", "Adjusts the mix of the utility.", mix } } },
        .doubleClickValues = { 0.5f, 1.0f },
        .rows = utilityRows(),
    };

    return scheme;
}
} // namespace

InletUTILITYComponent::InletUTILITYComponent (EditorContext& context, SlotAddress slot, SharedControls& sharedControls)
    : InletPage (context, slot, sharedControls, utilityScheme(), std::make_unique<InletUTILITYViewer> (context, slot))
{
}

std::vector<InletPage::ButtonRole> InletUTILITYComponent::getButtonRoles (juce::Rectangle<int>) const
{
    // Fractions of the whole page's height, not of the control area, which is why the parameter is
    // unused. At a height of 280 the strip starts at about 250 and is about 27 high.
    constexpr auto stripTop = 0.89285713f, stripHeight = 0.09642857f;
    const juce::Rectangle strip (0, partOf (getHeight(), stripTop), getWidth(), partOf (getHeight(), stripHeight));

    // Reads the first slider's bounds, so the sliders must have been laid out before this result
    // is used.
    if (static_cast<Mode> (getType()) == Mode::glitch)
        return { { "BIND", "First drop a graph onto the dropbox, then modulate the graph to start glitching.",
                   ButtonStyle::bindBox, controls.sliders[0].getBounds() } };

    if (static_cast<Mode> (getType()) == Mode::latch)
        return { { "LATCH",
                   "Press the latch button to trigger, or drop a binding to automate the latch. Note, the the latch "
                   "will trigger when a control is past the 1/2 way mark.",
                   ButtonStyle::boundStrip, strip } };

    // The remaining modes share the mono switch, which uses the plain strip style and not the
    // bound one.
    return { { "MONO", "Sets the incoming signal to mono.", ButtonStyle::strip, strip } };
}

void InletUTILITYComponent::userChoseType()
{
    // A binding made for the latch or the glitch would otherwise stay on the button after it has
    // become the mono switch. The comparison relies on the order of Mode's enumerators, so
    // inserting one changes which modes clear.
    if (static_cast<Mode> (getType()) <= Mode::stereoizer)
        controls.buttons[0].clearBindings();
}
} // namespace Korvanth
