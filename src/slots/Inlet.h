#pragma once

#include "controls/HelpMessage.h"
#include "controls/ParameterLinks.h"
#include "slots/InletHolder.h"
#include "slots/SharedControls.h"

namespace Korvanth
{
/** One effect slot as the user sees it: a header row, the page of the chosen effect, and the controls all pages share.

    It follows the slot's parameters by itself, whoever writes them. Only the user's own pick resets anything.
*/
class Inlet final : public juce::Component, private HelpMessage
{
public:
    Inlet (EditorContext& editorContext, SlotAddress slotToShow);

    /** Both read the parameter, so they never lag behind it. */
    EffectKind getEffectKind() const;
    bool isMinimised() const;

    /** The more slots of a list are expanded, the fewer frames a second each viewer draws. */
    void setExpandedSlotCount (int count);

    /** Brings the viewer back to that rate from the fast one of a resize. */
    void restoreFrameRate() { holder.setFrameRate (getFrameRate()); }

    /** Shows what the parameters say now, rather than at the clock's next tick. It writes none of them. */
    void updateForSelectedEffect();

    /** Gives the selected effect its default variant and values, and removes all bindings, in one edit. */
    void resetToEmpty();

    void resized() override;
    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent&) override { clearHelpLine(); }

    /** Called when the user clicks "X". */
    std::function<void()> onClose;

    /** Called after the effect kind or the minimised state has changed, whoever changed it. */
    std::function<void()> onShapeChange;

private:
    void onEffectSelected();
    void followShape();
    void showEffect();
    void updateSelectedPageName();
    int getFrameRate() const;

    EditorContext& context;
    const SlotAddress slot;

    SharedLook<Combobox_inlet_selector_lnf> selectorLook;
    SharedLook<Textbutton_inlet_selector_lnf> buttonLook;
    juce::ComboBox selector;
    juce::TextButton minimiseButton { "-" }, closeButton { "X" };
    SharedControls controls;
    InletHolder holder;

    ComboBoxLink kindLink;
    ButtonLink minimiseLink;
    ParameterWatcher variantWatcher;
    RestoreWatcher restoreWatcher;

    std::pair<EffectKind, bool> reportedShape { getEffectKind(), isMinimised() };
    int expandedSlotCount = 1;
};
} // namespace Korvanth
