/*
 * Keeps a picture in step with a slot's controls by polling them. A tick calls update, which reads
 * the variant and the slider values and asks the subclass through advance whether they outdate the
 * picture; paint then rebuilds it if needed and draws it. paint also runs update itself when ticks
 * were missed, and the flags carry what is still to be done between the two.
 */
#include "slots/EffectViewer.h"

#include "controls/Backgrounds.h"

namespace Korvanth
{
EffectViewer::EffectViewer (EditorContext& editorContext, SlotAddress slotToShow, EffectKind kind,
                            std::vector<SharedSlider> slidersToRead)
    : context (editorContext),
      slot (slotToShow),
      variantParameter (context.state[slot.variantId (kind)]),
      sliders (std::move (slidersToRead))
{
    setOpaque (true);
}

void EffectViewer::start (int framesPerSecond)
{
    if (framesPerSecond > 0)
        startTimer (1000 / framesPerSecond);
    else
        stop();
}

void EffectViewer::stop()
{
    stopTimer();
    hasMissedTicks = true;
}

bool EffectViewer::tick()
{
    // Added to, not replaced: a partial paint may have used up the change already, and update
    // would then report nothing new.
    isRepaintOwed |= update();

    if (! std::exchange (isRepaintOwed, false))
        return false;

    repaint();
    return true;
}

void EffectViewer::paint (juce::Graphics& g)
{
    const juce::ScopedNoDenormals noDenormals;

    // The next tick may be half a second away: too long to show what was true before.
    if ((hasMissedTicks || variant != variantParameter.getInt()) && update())
        isRepaintOwed = ! g.getClipBounds().contains (getLocalBounds());

    if (std::exchange (isPictureOutdated, false))
        buildPicture();

    paintViewerGrid (g, getLocalBounds());
    paintPicture (g);
}

void EffectViewer::resized()
{
    isPictureOutdated = true;

    // Deferred, since the layout that is under way may yet start the viewer at its own rate.
    triggerAsyncUpdate();
}

void EffectViewer::handleAsyncUpdate()
{
    constexpr auto intervalAfterResizeMs = 33;

    if (isRunning())
        startTimer (intervalAfterResizeMs);
}

void EffectViewer::timerCallback()
{
    if (isInSight())
        tick();
    else
        hasMissedTicks = true;
}

bool EffectViewer::isInSight() const
{
    // Clipped by every ancestor in turn, because isShowing stays true for a viewer scrolled out of
    // its viewport.
    auto area = getLocalBounds();

    for (const Component* child = this; auto* parent = child->getParentComponent(); child = parent)
        area = parent->getLocalArea (child, area).getIntersection (parent->getLocalBounds());

    return ! area.isEmpty() && isShowing();
}

bool EffectViewer::update()
{
    const juce::ScopedNoDenormals noDenormals;

    if (! std::exchange (isPrepared, true))
    {
        processors.reserve (sliders.size());

        for (const auto slider : sliders)
            processors.emplace_back (BindableIds::slotSlider (slot, slider)).prepare (context.state);

        prepare();
    }

    hasMissedTicks = false;

    const auto hasChanged = advance (readControls());
    // Added to, so that a resize not yet painted is not forgotten when the controls stand still.
    isPictureOutdated |= hasChanged;
    return hasChanged;
}

bool EffectViewer::readControls()
{
    const auto lastValues = values;
    const auto lastVariant = std::exchange (variant, variantParameter.getInt());

    // The processors were built in the order of sliders, so one index serves both.
    for (size_t i = 0; auto& processor : processors)
    {
        processor.reloadBindings();
        processor.updateModulation (context.modulation);
        values[sliders[i++]] = processor.getModulatedValue();
    }

    // The first call reports a change, since variant starts at -1.
    return variant != lastVariant || values != lastValues;
}
} // namespace Korvanth
