#pragma once

#include "controls/looks/SharedLook.h"
#include "slots/LNF_ViewPort.h"
#include "slots/ListBoxContainer.h"

namespace Korvanth
{
/** A chain's slot list in its scrolling view, with the scroll bar on the window's outer side. */
class ListBoxMasterComponent final : public juce::Component
{
public:
    ListBoxMasterComponent (EditorContext& context, int chain);

    void resized() override;

private:
    SharedLook<LNF_ViewPort> look;
    ListBoxContainer list;
    juce::Viewport viewport;
};
} // namespace Korvanth
