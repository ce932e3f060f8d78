/*
 * Draws a small picture for the utility's current mode. advance() reads the progress of the latch
 * or the glitch and asks for a redraw when it or a control has changed, and paintPicture() then
 * uses the stored progress without reading it again. The mode decides which parts are painted
 * between the centre line and the final marker. Nearly all of them go through paintLine(), which
 * takes positions and lengths as shares of the viewer.
 */
#include "slots/utility/InletUTILITYViewer.h"

#include "controls/Fonts.h"
#include "slots/ViewerStyle.h"

namespace Korvanth
{
namespace
{
/** The latch's lengths in quarter notes. The longest fills the viewer. */
constexpr std::array noteLengths { 0.0078125f, 0.015625f, 0.03125f, 0.0625f, 0.125f, 0.25f, 0.5f, 1.0f, 2.0f, 4.0f };
// Taken from the last entry, so the list must stay in ascending order.
constexpr auto quarterNotesAcross = noteLengths.back();
} // namespace

// The glitch's source is read from the state of the left binding of the slot's button 0, so it
// follows what is bound there.
InletUTILITYViewer::InletUTILITYViewer (EditorContext& editorContext, SlotAddress slotToShow)
    : EffectViewer (editorContext, slotToShow, EffectKind::utility, { mainControl, mix }),
      glitchSource (context.state[BindableIds::slotButton (slot, 0).sides[BindableIds::left].source])
{
}

bool InletUTILITYViewer::advance (bool controlsHaveChanged)
{
    // Stores the new progress and keeps the old one for the comparison. Modes without progress
    // return equal defaults, so only their controls cause a redraw.
    const auto lastProgress = std::exchange (progress, readProgress());
    return controlsHaveChanged || progress != lastProgress;
}

float InletUTILITYViewer::getLatchLength() const
{
    constexpr float lastIndex = noteLengths.size() - 1;
    // The cast rounds down, so 0.5 * 9 = 4.5 picks index 4, an eighth, and only a value of 1
    // reaches the longest. A control value outside 0..1 would index past the list.
    return noteLengths[static_cast<size_t> (valueOf (mainControl) * lastIndex)];
}

InletUTILITYViewer::Progress InletUTILITYViewer::readProgress() const
{
    const auto& modulation = context.modulation;

    // The position within the current repeat, as a share of four quarter notes. At 5.3 quarter
    // notes and a length of 0.5 this is 0.3 / 4 = 0.075. fmod keeps the sign, so a negative host
    // position would give a negative share, which the clamp turns into 0.
    if (getMode() == Mode::latch)
        return { .written = clamp01 (std::fmod (modulation.ppqPosition.get(), getLatchLength()) / quarterNotesAcross) };

    if (getMode() != Mode::glitch)
        return {};

    const auto source = glitchSource.getInt();
    const auto value = modulation.sourceValue (source);
    // curvePhase is indexed only for an LFO source. Any other source uses its value as the phase,
    // which leaves played at 0.
    const auto phase = isLfoSource (source) ? clamp01 (modulation.curvePhase[static_cast<size_t> (source)]) : value;

    // The source's value acts as the distance behind the writing position: a phase of 0.6 and a
    // value of 0.25 give 0.35.
    return { .written = phase, .played = phase - value };
}

void InletUTILITYViewer::paintPicture (juce::Graphics& g)
{
    const auto mode = getMode();

    g.setColour (juce::Colours::black);
    paintLine (g, 0.5f);

    if (mode == Mode::latch)
        paintLatch (g);
    else if (mode == Mode::glitch)
        paintGlitch (g);
    else if (mode == Mode::stereoizer)
        paintWedge (g);

    paintRuler (g);

    if (mode == Mode::volume)
        paintDecibelScale (g);

    // Painted last so that it stays on top. The latch places its own marker at the chosen length
    // and the glitch has none.
    if (mode != Mode::latch && mode != Mode::glitch)
        paintMarker (g, valueOf (mainControl));
}

void InletUTILITYViewer::paintLatch (juce::Graphics& g) const
{
    constexpr juce::uint8 barAlpha = 0xd9;

    g.setColour (juce::Colours::black);

    for (const auto length : noteLengths)
        paintLine (g, length / quarterNotesAcross);

    const auto area = getLocalBounds().toFloat();
    const auto end = getLatchLength() / quarterNotesAcross;
    const auto colour = ViewerStyle::tint (ViewerStyle::channelColours[0], valueOf (mix), barAlpha);

    g.setGradientFill (ViewerStyle::fade (colour, { area.getWidth() * end - 1.0f, 0.0f }, {}));
    // Progress stays below the chosen length, so the bar never passes the marker at its end.
    g.fillRect (area.withWidth (area.getWidth() * progress.written));
    paintMarker (g, end);
}

void InletUTILITYViewer::paintGlitch (juce::Graphics& g) const
{
    constexpr auto divisions = 8.0f;

    g.setColour (juce::Colours::black);

    for (auto i = 0.0f; i < divisions; ++i)
        paintLine (g, i / divisions);

    g.setColour (juce::Colours::red);
    paintLine (g, progress.written);
    // Painted after the red line, so blue covers it where both meet.
    g.setColour (juce::Colours::blue);
    paintLine (g, progress.played);
}

void InletUTILITYViewer::paintWedge (juce::Graphics& g) const
{
    constexpr auto lineCount = 16.0f;

    g.setColour (ViewerStyle::outlineColour);

    // Lines grow to the right up to half the height: the eighth stands at 0.5 and is a quarter of
    // the height long.
    for (auto i = 1.0f; i <= lineCount; ++i)
        paintLine (g, i / lineCount, 0.5f * i / lineCount);
}

void InletUTILITYViewer::paintRuler (juce::Graphics& g) const
{
    const auto area = getLocalBounds().toFloat();

    g.setColour (juce::Colours::black);
    g.fillRect (area.withSizeKeepingCentre (area.getWidth(), 0.5f));

    // Starting at half a step puts the ticks between those of the other rows: two at 0.25 and
    // 0.75, four from 0.125, eight from 0.0625. The more ticks a row has, the shorter they are.
    for (const auto tickCount : { 2.0f, 4.0f, 8.0f })
        for (auto i = 0.5f; i < tickCount; ++i)
            paintLine (g, i / tickCount, 1.0f / tickCount);
}

void InletUTILITYViewer::paintDecibelScale (juce::Graphics& g) const
{
    const auto area = getLocalBounds().toFloat();

    g.setColour (juce::Colours::black);
    g.setFont (Fonts::arial (0.15f * area.getHeight()));

    // The labels belong to the slider values 0, 0.25, 0.5, 0.75 and 1 as gainText() reads them.
    // The first box would start left of the viewer and is clamped to 0, the others start at 0.125,
    // 0.375, 0.625 and 0.875.
    for (auto left = -0.125f; const auto* label : { "-inf", "-30dB", "0dB", "6dB", "12dB" })
    {
        const auto box = area.getProportion (juce::Rectangle (clamp01 (left), 0.8f, 0.15f, 0.1f));
        g.drawFittedText (label, static_cast<int> (box.getX()), static_cast<int> (box.getY()),
                          static_cast<int> (box.getWidth()), static_cast<int> (box.getHeight()),
                          juce::Justification::centred, 0, 0.0f);
        left += 0.25f;
    }
}

void InletUTILITYViewer::paintMarker (juce::Graphics& g, float position) const
{
    g.setColour (juce::Colour (0xffd2d400));
    paintLine (g, position, 1.0f, 2.0f);
}

// The line is centred on its position and on the middle of the height, so at 0 or 1 half of its
// thickness falls outside the viewer.
void InletUTILITYViewer::paintLine (juce::Graphics& g, float position, float length, float thickness) const
{
    const auto area = getLocalBounds().toFloat();
    g.fillRect (
        juce::Rectangle (thickness, length * area.getHeight()).withCentre (area.getRelativePoint (position, 0.5f)));
}
} // namespace Korvanth
