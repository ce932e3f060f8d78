#pragma once

#include "slots/InletPage.h"

namespace Korvanth
{
/** Holds a slot's page in a soft frame. Of the seven pages only the one last asked for exists. */
class InletHolder final : public juce::Component
{
public:
    InletHolder (EditorContext& editorContext, SlotAddress slotToShow, SharedControls& sharedControls);

    /** Builds the page, in place of the one before, unless it is there. */
    InletPage& getPage (EffectKind kind);

    /** Shows and activates a kind's page. */
    void activate (EffectKind kind, int framesPerSecond);

    /** Hides and deactivates the page. */
    void deactivate();

    void setFrameRate (int framesPerSecond);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void moved() override { resized(); }

private:
    std::unique_ptr<InletPage> makePage (EffectKind kind) const;

    EditorContext& context;
    const SlotAddress slot;
    SharedControls& controls;
    juce::Image frame;
    std::unique_ptr<InletPage> page;
};
} // namespace Korvanth
