/*
 * Describes the delay's page as a table and adds two buttons for its echo modes. delayRows()
 * crosses the five echo types with four timings and appends five miscellaneous modes, and
 * delayScheme() wraps these rows with the menu, the usual slider roles and the double-click
 * values. The order of the rows matters in two places: the menu groups count through them, and
 * getButtonRoles() treats each type from echoModeCount on as a miscellaneous one.
 */
#include "slots/delay/InletTIMEComponent.h"

#include "slots/ValueTexts.h"
#include "slots/delay/InletTIMEViewer.h"

namespace Korvanth
{
namespace
{
using namespace ValueTexts;
using enum ControlLayout;
using Definitions = InletTIMEDefinitions;

// Both counts come from the definitions, while delayRows() writes its types and timings out by
// hand. The lists and those arrays have to keep the same lengths and order.
constexpr int timingCount = Definitions::timingList.size();
constexpr int echoModeCount = Definitions::typeList.size() * timingCount;

// Squaring gives short times more of the slider's travel: the middle reads 1.25 seconds, not 2.5.
juce::String secondsText (float value)
{
    constexpr auto longestSeconds = 5.0f;
    return hundredths (longestSeconds * value * value) + " seconds";
}

auto noteText (const char* mark)
{
    // The array is static, so the returned function can use it after this call has ended. A value
    // of 0.5 reaches entry 4, "1/4", and "8" appears only at 1.
    static constexpr std::array notes { "1/64", "1/32", "1/16", "1/8", "1/4", "1/2", "1", "2", "4", "8" };
    return [=] (float value) { return entryAt (notes, value) + mark; };
}

// Makes a text for a range from lowest to lowest + span. With a span of 129 and a lowest of 1, the
// slider runs from 1 to 130 ms, and 0.5 reads 65.5. The cut is made before the lowest value is
// added.
auto linearText (float span, float lowest, const char* unit)
{
    return [=] (float value) { return juce::String (cutToHundredths (value * span) + lowest) + unit; };
}

juce::String feedbackText (float value)
{
    constexpr auto highestPercent = 95.0f;
    // The slider's full travel stands for 95 percent, so 0.5 comes to 47.5 and reads 47.
    return whole (value * highestPercent) + "% feedback";
}

juce::String dampText (float value)
{
    return dampingHz (value) + "Hz roll-off";
}

juce::String sampleReductionText (float value)
{
    constexpr auto highestHundredths = 99.0f;
    return "0." + whole (value * highestHundredths) + "% sample reduction";
}

// Free, fixed and modulated delays share this title and help, and differ only in how the value is
// read.
SliderRole timeRole (ValueText valueText)
{
    return { "Delay", "Control the delay length. Fixed delay range from 1/64th to 4. Free delay from 0 to 5 seconds.",
             std::move (valueText) };
}

std::vector<PageRow> delayRows()
{
    // These rows leave the first role open for the timing to fill. Each description ends in a
    // space, so that the timing's words can follow directly.
    const PageRow types[] {
        { .layout = six,
          .fifth = { "Warble", "Adjust the warble in the delay line.", percentThen ("% warble") },
          .description = "Traditional is a clean delay with flutter " },
        { .layout = six,
          .fifth = { "Taps", "Adjust the tap feedback.", percentThen ("% tap feedback") },
          .description = "Taps to lightly diffuse the delay " },
        { .layout = six,
          .fifth = { "Age", "Adds a lo-fi crumble to the delay line.", sampleReductionText },
          .description = "LoFi adds a touch of crunch " },
        { .layout = six,
          .fifth = { "Duck", "Determines the amount of ducking to be applied.", percentThen ("% ducking") },
          .description = "Ducks the delay on time " },
        { .layout = six,
          .fifth = { "Smear", "Adjust the amount of diffusion.", percentThen ("% smear") },
          .description = "Diffuse to smear the delay " },
    };

    // Every type comes in these timings. Their descriptions finish the type's sentence.
    const PageRow timings[] {
        { .first = timeRole (secondsText), .description = "and the delay is in free mode." },
        { .first = timeRole (noteText (" beat")), .description = "and the delay is in fixed mode." },
        { .first = timeRole (noteText ("T")), .description = "and the delay is in triple mode." },
        { .first = timeRole (noteText (".")), .description = "and the delay is in dotted mode." },
    };

    const auto modulatedTime = timeRole (linearText (129.0f, 1.0f, "ms"));
    const SliderRole amount { "Amount", "Control the amount.", percentThen ("% amount") };

    // These modes have no timings, so each one brings its own first role and a full description.
    // The three with five sliders also replace the feedback slider, and the two with a rate
    // replace the damping one.
    const PageRow miscellaneous[] {
        { .layout = five,
          .first = { "L Delay", "Set the doubler left delay up to 25ms.", linearText (29.0f, 1.0f, "ms") },
          .second = { "R Delay", "Set the doubler right delay offset up to 25ms.", linearText (24.0f, 1.0f, "ms") },
          .description = "Double mode provides a slight offset in the timing, which adds width, but not as much as a "
                         "dimension control." },
        { .layout = five,
          .first = { "L Delay", "Sets the slapback left delay up to 140ms.", linearText (149.0f, 1.0f, "ms") },
          .second = { "R Delay", "Sets the slapback right delay offset up to 140ms.",
                      linearText (190.0f, 10.0f, "ms") },
          .description = "Slapback provides an offset in the timing, which adds a noticeable but very short delay." },
        { .layout = five,
          .first = { "L Delay", "Sets the slapback left delay up to 140ms with heavy warbling.",
                     linearText (149.0f, 1.0f, "ms") },
          .second = { "R Delay", "Sets the slapback right delay offset up to 140ms with heavy warbling.",
                      linearText (190.0f, 10.0f, "ms") },
          .description = "Slapback provides an offset in the timing, which adds a noticeable but very short delay, and "
                         "modulation in the pitch." },
        { .layout = six,
          .first = modulatedTime,
          .fourth = { "Rate", "Control the rate.", linearText (8.0f, 1.0f, "Hz") },
          .fifth = amount,
          .description = "Vibrato provides a modulation of the pitch in the delay line." },
        { .layout = six,
          .first = modulatedTime,
          .fourth = { "Rate", "Control the rate.", linearText (24.0f, 1.0f, "Hz") },
          .fifth = amount,
          .description = "Tremolo provides quick pulses of amplitude modulation in the delay line." },
    };

    std::vector<PageRow> rows;

    for (const auto& type : types)
    {
        // Timings vary fastest, so a row's index is type * 4 + timing: dotted ducking is 3 * 4 + 3
        // = 15.
        for (const auto& timing : timings)
        {
            // The row is a copy of the type, and takes only the first role and the description
            // from the timing. The timing's layout is never used. The reference holds only until
            // the next emplace_back(), which may move the rows.
            auto& row = rows.emplace_back (type);
            row.first = timing.first;
            row.description += timing.description;
        }
    }

    // These must stay behind the echo modes. Put earlier, they would shift the menu groups and get
    // the echo modes' buttons.
    std::ranges::copy (miscellaneous, std::back_inserter (rows));
    return rows;
}

const PageScheme& delayScheme()
{
    // Made once, on the first call, and shared by all pages of this kind. The first slider's usual
    // role is empty because every row sets its own. The fifth stays empty for the doubler and the
    // two slapbacks. Every slider has a double-click value, so none falls back to its parameter's
    // default.
    static const PageScheme scheme {
        .kind = EffectKind::delay,
        .groups = { { "Traditional", timingCount },
                    { "Multi-tap", timingCount },
                    { "LoFi", timingCount },
                    { "Duck", timingCount },
                    { "Diffuse", timingCount },
                    { "Miscellaneous", std::ssize (Definitions::modulationList) } },
        .hoverTexts = { "Scroll to the previous mode.", "Scroll to the next mode.",
                        "A visualize hint of the currently selected delay." },
        .heights = PageScheme::aboveButtons,
        .sliders = { { {},
                       { "Feed", "Control the feedback of the delay.", feedbackText },
                       { "Pan", "Controls the pan of the delay.", pan },
                       { "Damp", "Controls the darkness of the delay.", dampText },
                       {},
                       { "Mix", "Controls the mix of the delay.", mix } } },
        .doubleClickValues = { 0.5f, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f },
        .rows = delayRows(),
    };

    return scheme;
}
} // namespace

InletTIMEComponent::InletTIMEComponent (EditorContext& context, SlotAddress slot, SharedControls& sharedControls)
    : InletPage (context, slot, sharedControls, delayScheme(), std::make_unique<InletTIMEViewer> (context, slot))
{
}

// Offers the two buttons for echo modes only. The miscellaneous modes return an empty list.
std::vector<InletPage::ButtonRole> InletTIMEComponent::getButtonRoles (juce::Rectangle<int> controlArea) const
{
    if (getType() >= echoModeCount)
        return {};

    // Only the area's size is used, not its position. The top fraction is above 1, which puts the
    // buttons below the area: at a height of 280 they start near 295 and are about 55 high. Their
    // left fractions leave a gap of 0.05 of the width between them, as the first ends at 0.475 and
    // the second starts at 0.525.
    const auto boundsAt = [width = controlArea.getWidth(), height = controlArea.getHeight()] (float left)
    {
        constexpr auto top = 1.0535715f, buttonWidth = 0.45f, buttonHeight = 0.19642857f;
        return juce::Rectangle (partOf (width, left), partOf (height, top), partOf (width, buttonWidth),
                                partOf (height, buttonHeight));
    };

    return { { "PING PONG", "Adds ping pong to the delay, which is synchronized to the rate controller.",
               ButtonStyle::plain, boundsAt (0.025f) },
             { "WIDE", "Add a wideness to the delay.", ButtonStyle::plain, boundsAt (0.525f) } };
}

const char* InletTIMEComponent::getHelpAfterStep() const
{
    // This reads the row's own fifth role, without the fallback in roleOf(). For the modes with
    // five sliders the text is therefore empty.
    return getRow().fifth.help;
}
} // namespace Korvanth
