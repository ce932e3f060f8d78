/*
 * Ties one slot's header, effect page and shared controls to its parameters. A change of effect
 * kind or minimised state arrives through the links, and followShape then shows it and reports it
 * to the owner. A pick by the user goes through onEffectSelected as well, which resets the slot.
 * Showing an effect ends in showEffect, which activates the holder's page or puts it to rest.
 */
#include "slots/Inlet.h"

#include "controls/EditorWindow.h"

namespace Korvanth
{
namespace
{
// One variant parameter for each effect kind, so the watcher needs no change when the slot turns
// to another effect.
std::vector<ParameterRef> variantsOf (ParameterState& state, SlotAddress slot)
{
    std::vector<ParameterRef> variants;

    for (const auto kind : allEffectKinds)
        variants.push_back (state[slot.variantId (kind)]);

    return variants;
}
} // namespace

Inlet::Inlet (EditorContext& editorContext, SlotAddress slotToShow)
    : HelpMessage (editorContext),
      context (editorContext),
      slot (slotToShow),
      controls (context, slot),
      holder (context, slot, controls),
      kindLink (context, selector, slot.effectKindId()),
      minimiseLink (context, minimiseButton, slot.minimisedId()),
      variantWatcher (context, variantsOf (context.state, slot), [this] { updateSelectedPageName(); }),
      restoreWatcher (context, [this] { updateForSelectedEffect(); })
{
    setComponentID (slotTag (slot.slot));

    // A click on a knob then hands the arrow keys to the page, not to the effect selector.
    holder.setExplicitFocusOrder (1);
    addChildComponent (holder);

    for (size_t i = 0; auto& slider : controls.sliders)
        slider.setComponentID (InletDefinitions::sliderWords[i++]);

    for (size_t i = 0; auto& button : controls.buttons)
        button.setComponentID (InletDefinitions::buttonWords[i++]);

    // Added after the holder, so that they lie in front of its page and get the clicks first.
    controls.forEach ([this] (Component& control) { addChildComponent (control); });

    // Ids start at 1, because a ComboBox takes 0 to mean that nothing is selected.
    for (const auto kind : allEffectKinds)
        selector.addItem (EffectDescription::of (kind).name, static_cast<int> (kind) + 1);

    selector.setComponentID (slot.effectKindId());
    selector.setLookAndFeel (selectorLook);
    addMouseListener (&selector, false); // a press on the slot's bare surface opens the menu
    kindLink.onUserChoice = [this] { onEffectSelected(); };
    kindLink.onShow = [this] { followShape(); };

    minimiseButton.setComponentID (slot.minimisedId());
    minimiseButton.setLookAndFeel (buttonLook);
    minimiseLink.onShow = [this] { followShape(); };

    closeButton.setComponentID (slot.tag() + "IN.CLSE");
    closeButton.setLookAndFeel (buttonLook);
    closeButton.onClick = [this] { juce::NullCheckedInvocation::invoke (onClose); };

    for (auto* child : std::initializer_list<Component*> { &selector, &minimiseButton, &closeButton })
    {
        addAndMakeVisible (child);
        // Brings the children's mouse events here as well, nested ones included, for the help
        // texts in mouseEnter.
        child->addMouseListener (this, true);
    }

    updateForSelectedEffect();
}

EffectKind Inlet::getEffectKind() const
{
    return static_cast<EffectKind> (kindLink.parameter.getInt());
}

bool Inlet::isMinimised() const
{
    return minimiseLink.parameter.isOn();
}

void Inlet::setExpandedSlotCount (int count)
{
    expandedSlotCount = count;
    showEffect();
}

int Inlet::getFrameRate() const
{
    // One expanded slot gives 17 / 1.5, cut to 11 frames a second; four give 17 / 3, cut to 5.
    constexpr auto baseFrameRate = 17.0, loadPerSlot = 0.5;
    return static_cast<int> (baseFrameRate / (expandedSlotCount * loadPerSlot + 1.0));
}

void Inlet::updateForSelectedEffect()
{
    // Sends no notification, as the button is to follow the parameter here, not to write it.
    minimiseButton.setToggleState (isMinimised(), juce::dontSendNotification);
    kindLink.refresh();
}

void Inlet::resetToEmpty()
{
    // Lives to the end of the method, so all the changes below belong to one edit.
    const UserEdit edit (context.state);
    context.state[slot.variantId (getEffectKind())].reset();
    // getPage builds the page if need be, so a minimised slot can be reset too.
    holder.getPage (getEffectKind()).setDefaultValues();
    controls.forEach ([] (auto& control) { control.clearBindings(); });
    showEffect();
}

void Inlet::onEffectSelected()
{
    resetToEmpty();

    // The knobs follow now, so that their value texts do not end up in the help line.
    context.checkWatchers();
    clearHelpLine();

    // A minimised slot has its holder hidden and leaves the focus where it is.
    if (holder.isShowing())
        holder.getPage (getEffectKind()).grabKeyboardFocus();
}

void Inlet::followShape()
{
    const std::pair shape { getEffectKind(), isMinimised() };
    // The slot is brought up to date before its owner hears of the change.
    showEffect();

    // The new shape is stored before the call, so a callback that leads back here does not report
    // it twice. A refresh that finds the same shape reports nothing.
    if (std::exchange (reportedShape, shape) != shape)
        juce::NullCheckedInvocation::invoke (onShapeChange);
}

void Inlet::showEffect()
{
    updateSelectedPageName();

    // A slot that has never been given a place needs no page yet.
    if (isMinimised() || getLocalBounds().isEmpty())
    {
        holder.deactivate();
        // The shared controls are children of the inlet, so hiding the holder does not hide them.
        controls.forEach ([] (Component& control) { control.setVisible (false); });
    }
    else
    {
        holder.activate (getEffectKind(), getFrameRate());
    }
}

void Inlet::updateSelectedPageName()
{
    const auto kind = getEffectKind();
    juce::String name;

    // Expanded slots get an empty text; a minimised one names the variant in use.
    if (isMinimised())
        name = EffectDescription::of (kind).getAllTypeNames()[context.state[slot.variantId (kind)].getInt()];

    Combobox_inlet_selector_lnf::setDisplayText (selector, name);
}

void Inlet::resized()
{
    constexpr auto referenceWindowHeight = 605.0f, referenceHeaderHeight = 25.0f;
    // The header grows with the window: 25 at a height of 605. At 860 it comes to 35.54, is raised
    // to 36.54 and gives a row 36 high.
    auto header =
        static_cast<float> (editorWindowOf (*this).getHeight()) / referenceWindowHeight * referenceHeaderHeight;

    // Rounding up keeps the fraction, which counts for the holder.
    if (header - std::floor (header) >= 0.5f)
        header += 1.0f;

    InletLayout::layoutSelectorRow (selector, minimiseButton, closeButton, { getWidth(), static_cast<int> (header) });

    // The holder starts halfway down the header, behind the selector row, and reaches to the
    // slot's bottom edge.
    const auto holderTop = header * 0.5f;
    holder.setBounds (0, static_cast<int> (holderTop), getWidth(),
                      static_cast<int> (static_cast<float> (getHeight()) - holderTop));
    // The first real size makes the page, which showEffect puts off while the bounds are empty.
    showEffect();
}

void Inlet::mouseEnter (const juce::MouseEvent& event)
{
    if (event.eventComponent == &minimiseButton)
        postHelpMessage ("Minimizes the inlet. Keep inlets minimized to lower cpu usage.");
    else if (event.eventComponent == &closeButton)
        postHelpMessage ("Close the inlet.");
    else if (event.eventComponent == &selector)
        postHelpMessage ("The current inlet effect.");
    else
        clearHelpLine();
}
} // namespace Korvanth
