/*
 * Holds at most one effect page and swaps it when another kind is asked for. getPage is the one
 * place that makes pages, and activate goes through it, while deactivate and setFrameRate touch
 * just a page that exists. The shared controls belong to the caller and are handed on to each page
 * by reference.
 */
#include "slots/InletHolder.h"

#include "controls/KeyboardFocus.h"
#include "slots/bitcrush/InletBITCRUSHComponent.h"
#include "slots/delay/InletTIMEComponent.h"
#include "slots/filter/InletFLTRComponent.h"
#include "slots/flanger/InletFLNGComponent.h"
#include "slots/reverb/InletVERBComponent.h"
#include "slots/saturator/InletSATURATORComponent.h"
#include "slots/utility/InletUTILITYComponent.h"

#include <VellicorAssets.h>

namespace Korvanth
{
InletHolder::InletHolder (EditorContext& editorContext, SlotAddress slotToShow, SharedControls& sharedControls)
    : context (editorContext),
      slot (slotToShow),
      controls (sharedControls),
      frame (juce::ImageCache::getFromMemory (VellicorAssets::page_frame_png, VellicorAssets::page_frame_pngSize))
{
    // Clicks pass through the holder itself but still reach its page.
    setInterceptsMouseClicks (false, true);
}

std::unique_ptr<InletPage> InletHolder::makePage (EffectKind kind) const
{
    switch (kind)
    {
        case EffectKind::filter: return std::make_unique<InletFLTRComponent> (context, slot, controls);
        case EffectKind::flanger: return std::make_unique<InletFLNGComponent> (context, slot, controls);
        case EffectKind::saturator: return std::make_unique<InletSATURATORComponent> (context, slot, controls);
        case EffectKind::bitcrush: return std::make_unique<InletBITCRUSHComponent> (context, slot, controls);
        case EffectKind::delay: return std::make_unique<InletTIMEComponent> (context, slot, controls);
        case EffectKind::reverb: return std::make_unique<InletVERBComponent> (context, slot, controls);
        // Leaves the switch for the return below, which also gives a page to a value outside the
        // enum.
        case EffectKind::utility: break;
    }

    return std::make_unique<InletUTILITYComponent> (context, slot, controls);
}

// Reuses the page while the kind stays the same. On a change the former page is destroyed, so a
// reference from an earlier call must not be kept.
InletPage& InletHolder::getPage (EffectKind kind)
{
    if (page == nullptr || page->getKind() != kind)
    {
        // The new page is complete before the assignment deletes the old one.
        page = makePage (kind);
        leaveKeysToHostAndPages (*page);
        addAndMakeVisible (*page);
        // A page added now gets no resize from the holder's parent, so its bounds are set here.
        resized();
    }

    return *page;
}

void InletHolder::activate (EffectKind kind, int framesPerSecond)
{
    setVisible (true);
    getPage (kind).activate (framesPerSecond);
}

void InletHolder::deactivate()
{
    setVisible (false);

    // The page is kept, and expanding the slot again with the same effect finds it ready.
    if (page != nullptr)
        page->deactivate();
}

void InletHolder::setFrameRate (int framesPerSecond)
{
    if (page != nullptr)
        page->setFrameRate (framesPerSecond);
}

// The frame and the page take the holder's bounds in its parent, so they start as far down again as the holder does.
void InletHolder::paint (juce::Graphics& g)
{
    g.drawImage (frame, getBounds().toFloat());
}

void InletHolder::resized()
{
    if (page != nullptr)
        page->setBounds (getBounds());
}
} // namespace Korvanth
