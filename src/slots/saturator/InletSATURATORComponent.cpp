/*
 * Describes the saturator page as data and adds its oversampling button. Nine rows give the types
 * their descriptions, and a single scheme gives them the same four sliders, the group headings and
 * the reset values. The constructor passes the scheme and a new viewer to InletPage, which takes
 * ownership of the viewer. getButtonRoles() places the button in relation to the control area it
 * is given.
 */
#include "slots/saturator/InletSATURATORComponent.h"

#include "slots/ValueTexts.h"
#include "slots/saturator/InletSATURATORViewer.h"

namespace Korvanth
{
namespace
{
using namespace ValueTexts;
using enum ControlLayout;
using Definitions = InletSaturatorDefinitions;

// Maps the slider linearly to decibels, so 0.5 reads as 18 dB and 1 as 36 dB.
juce::String driveText (float value)
{
    constexpr auto highestDriveDb = 36.0f;
    return hundredths (value * highestDriveDb) + " dB gain.";
}

// The order carries meaning: three clippers, four rectifiers, then two folders. The types table in
// InletSATURATORViewer.cpp has the same order and is indexed by the variant, so a row moved here
// alone would show a description beside the wrong curve.
std::vector<PageRow> saturatorRows()
{
    return {
        { .layout = four,
          .description = "SC is a softclip saturator. The saturator provide a subtle warmth. Adds odd harmonics." },
        { .layout = four,
          .description = "MC is a mildclip saturator. The saturator provides a slightly harsher warmth. Also Adds odd "
                         "harmonics." },
        { .layout = four,
          .description = "HC is a harclip saturator. The saturator provides a harsher warmth. Adds odd harmonics." },
        { .layout = four,
          .description = "ER is a eighth rectified saturator. Only a small portion of the signal is rectified. Adds "
                         "even harmonics." },
        { .layout = four,
          .description = "HR is a half rectified saturator. Half of the signal is rectified. Adds more pronounced even "
                         "harmonics." },
        { .layout = four,
          .description = "QR is a quarter rectified saturator. All but a quarter of the signal is now rectified. Adds "
                         "more pronounced even harmonics." },
        { .layout = four,
          .description = "FR is a fully rectified saturator. The signal is fully reflected on the y-axis. The "
                         "fundmental frequency is removed, and even harmonics are present. " },
        { .layout = four,
          .description =
              "SINE folds the signal using a sine wave. This creates a glassy tone, and adds even harmonics." },
        { .layout = four,
          .description = "C259 is the west cost quorel filter. This adds many discontinuities and adds both even and "
                         "odd harmonics." },
    };
}

const PageScheme& saturatorScheme()
{
    // Built once, on the first call, and then shared by reference. The group sizes come from the
    // lists of type names, so they follow those lists, but the rows are written by hand and their
    // number must be kept equal to the sum of the groups. The second and fifth sliders are empty
    // to match the layout of four, and their reset values are nullopt for the same reason. A
    // double click takes Drive to 0 and Volume and Mix to 1.
    static const PageScheme scheme {
        .kind = EffectKind::saturator,
        .groups = { { "Traditional", std::ssize (Definitions::typeListA) },
                    { "Rectify", std::ssize (Definitions::typeListB) },
                    { "Fold", std::ssize (Definitions::typeListC) } },
        .hoverTexts = { "Scroll to the previous saturator.", "Scroll to the next saturator.",
                        "A visualize hint of the currently selected saturator." },
        .heights = PageScheme::aboveButtons,
        .stepKeys = PageScheme::upAndDown(),
        .sliders = { { { "Drive", "Sets the drive of the saturator.", driveText },
                       {},
                       { "Pan", "Sets the pan of the saturator.", pan },
                       { "Volume", "Sets the volume of the saturator.", volume },
                       {},
                       { "Mix", "Sets the mix of the saturator.", mix } } },
        .doubleClickValues = { 0.0f, std::nullopt, 0.5f, 1.0f, std::nullopt, 1.0f },
        .rows = saturatorRows(),
    };

    return scheme;
}
} // namespace

// The viewer gets the same context and slot as the page, so both refer to the same effect.
InletSATURATORComponent::InletSATURATORComponent (EditorContext& context, SlotAddress slot,
                                                  SharedControls& sharedControls)
    : InletPage (context, slot, sharedControls, saturatorScheme(),
                 std::make_unique<InletSATURATORViewer> (context, slot))
{
}

// The role does not depend on the selected type, so the button stays the same for all nine.
std::vector<InletPage::ButtonRole> InletSATURATORComponent::getButtonRoles (juce::Rectangle<int> controlArea) const
{
    // Fractions of the control area's height. The top is above 1 because withY() sets an absolute
    // position in the area's coordinates, not a distance from its top. With a height of 280 the
    // strip starts at about 300 and is about 25 high.
    constexpr auto stripTop = 1.0714285f, stripHeight = 0.0892857f;
    const auto height = controlArea.getHeight();

    // Only the top and height are replaced, so the strip keeps the left edge and width of the
    // control area.
    return { { "OSx2", "Sets the saturator to oversample the signal twice.", ButtonStyle::boundStrip,
               controlArea.withY (partOf (height, stripTop)).withHeight (partOf (height, stripHeight)) } };
}
} // namespace Korvanth
