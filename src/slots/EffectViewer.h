#pragma once

#include "controls/EditorContext.h"
#include "modulation/BindableSliderProcessor.h"

namespace Korvanth
{
/** The base of the pictures at the top of the effect pages, which move with the slot's modulated controls.

    A viewer does not hear the audio: on each tick it runs its own copies of the slot's slider processors. It builds
    them when it is first seen, and does no work while it is hidden or scrolled out of sight.
*/
class EffectViewer : public juce::Component, private juce::Timer, private juce::AsyncUpdater
{
public:
    /** Ticks every 1000 / framesPerSecond ms, or stops if that is not positive. From a resize until the next start,
        a running viewer ticks every 33 ms.
    */
    void start (int framesPerSecond);
    void stop();

    bool isRunning() const noexcept { return isTimerRunning(); }
    int getTickIntervalMs() const noexcept { return getTimerInterval(); }

    /** One tick, now, seen or not. True if it has asked for a repaint. */
    bool tick();

    void paint (juce::Graphics& g) final;
    void resized() final;

protected:
    enum SharedSlider
    {
        S01,
        S02,
        S03,
        S04,
        S05,
        S06
    };

    EffectViewer (EditorContext& editorContext, SlotAddress slotToShow, EffectKind kind,
                  std::vector<SharedSlider> slidersToRead = { S01, S02, S03, S04, S05, S06 });

    /** A slider's modulated value at the last tick, in 0..1. */
    float valueOf (SharedSlider slider) const noexcept { return values[slider]; }

    /** The variant's index at the last tick. */
    int getVariant() const noexcept { return variant; }

    /** Called once, before the first tick: the place to build whatever is dear. */
    virtual void prepare() {}

    /** Called on each tick, with whether the variant or a value has changed (as they have on the first).
        Returns whether the picture has to be made anew.
    */
    virtual bool advance (bool controlsHaveChanged) { return controlsHaveChanged; }

    /** Makes the shapes that paintPicture draws. Called before a paint when advance or a resize has outdated them,
        so that work which keeps a state is not repeated when only a part is repainted.
    */
    virtual void buildPicture() {}

    /** Draws over the grid. There has always been a tick before. */
    virtual void paintPicture (juce::Graphics& g) = 0;

    EditorContext& context;
    const SlotAddress slot;

private:
    bool readControls();
    bool update();
    bool isInSight() const;
    void timerCallback() final;
    void handleAsyncUpdate() final;

    const ParameterRef variantParameter;
    const std::vector<SharedSlider> sliders;
    std::vector<BindableSliderProcessor> processors;
    std::array<float, InletDefinitions::slidersPerSlot> values {};
    int variant = -1;

    bool isPrepared = false;
    bool hasMissedTicks = true;
    bool isPictureOutdated = true;
    bool isRepaintOwed = false;
};
} // namespace Korvanth
