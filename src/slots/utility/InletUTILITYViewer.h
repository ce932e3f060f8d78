#pragma once

#include "engines/utility/UtilityCore.h"
#include "slots/EffectViewer.h"

namespace Korvanth
{
/** Draws a ruler with the utility's main control on it, or the progress of its latch or glitch. */
class InletUTILITYViewer final : public EffectViewer
{
public:
    InletUTILITYViewer (EditorContext& editorContext, SlotAddress slotToShow);

private:
    static constexpr auto mainControl = S01, mix = S02;

    using Mode = UtilityCore::Mode;

    /** What moves by itself, in widths: the latch's bar, or the glitch's phase and the place that it plays. */
    struct Progress
    {
        bool operator== (const Progress&) const = default;

        float written = 0.0f, played = 0.0f;
    };

    bool advance (bool controlsHaveChanged) override;
    void paintPicture (juce::Graphics& g) override;

    Mode getMode() const noexcept { return static_cast<Mode> (getVariant()); }
    float getLatchLength() const;
    Progress readProgress() const;

    void paintLatch (juce::Graphics& g) const;
    void paintGlitch (juce::Graphics& g) const;
    void paintWedge (juce::Graphics& g) const;
    void paintRuler (juce::Graphics& g) const;
    void paintDecibelScale (juce::Graphics& g) const;
    void paintMarker (juce::Graphics& g, float position) const;

    /** A vertical line about the middle. Its position is in widths, its length in heights. */
    void paintLine (juce::Graphics& g, float position, float length = 1.0f, float thickness = 1.0f) const;

    const ParameterRef glitchSource;
    Progress progress;
};
} // namespace Korvanth
