/*
 * Drives the slot's shared sliders and buttons from a table, the page scheme, whose row for the
 * selected type decides titles, help, layout and value texts. A type is chosen in the selector, by
 * a step button or by a key, and typeLink reports through onShow to showType, which lays the
 * controls out anew. The knobs' callbacks and the controls' places belong to the page only between
 * activate and deactivate.
 */
#include "slots/InletPage.h"

namespace Korvanth
{
InletPage::InletPage (EditorContext& context, SlotAddress slot, SharedControls& sharedControls,
                      const PageScheme& pageScheme, std::unique_ptr<EffectViewer> effectViewer)
    : HelpMessage (context),
      controls (sharedControls),
      scheme (pageScheme),
      viewer (std::move (effectViewer)),
      typeLink (context, selector, slot.variantId (scheme.kind))
{
    fillMenu();
    selector.setComponentID (slot.variantId (scheme.kind));
    selector.setLookAndFeel (selectorLook);
    typeLink.onUserChoice = [this] { userChoseType(); };
    typeLink.onShow = [this] { showType(); };

    previousButton.setLookAndFeel (buttonLook);
    previousButton.onClick = [this] { stepType (-1); };
    nextButton.setLookAndFeel (buttonLook);
    nextButton.onClick = [this] { stepType (1); };

    for (auto* child : std::initializer_list<Component*> { viewer.get(), &selector, &previousButton, &nextButton })
    {
        addAndMakeVisible (child);
        child->addMouseListener (this, true);
    }

    // Left to itself, the selector would take the arrow keys, and stop at the ends of its list.
    selector.addKeyListener (this);
    addKeyListener (this);
    setWantsKeyboardFocus (true);
}

// The knobs' callbacks capture this page and the shared controls outlive it, so they are cleared
// here if the page is still active.
InletPage::~InletPage()
{
    deactivate();
}

void InletPage::fillMenu()
{
    const auto names = EffectDescription::of (scheme.kind).getAllTypeNames();
    jassert (names.size() == std::ssize (scheme.rows));

    if (scheme.groups.empty())
        selector.addItemList (names, 1);

    // Ids run on across the groups: sizes of 3 and 4 give ids 1 to 3 and 4 to 7. They start at 1
    // because a ComboBox keeps 0 for no selection.
    for (auto type = 0; const auto& group : scheme.groups)
    {
        juce::PopupMenu menu;

        for (; menu.getNumItems() < group.typeCount; ++type)
            menu.addItem (type + 1, names[type]);

        selector.getRootMenu()->addSubMenu (group.title, std::move (menu));
    }
}

void InletPage::activate (int framesPerSecond)
{
    // The flag comes before the refresh, since showType leaves the controls untouched while it is
    // false.
    isActive = true;
    firstSliderAtActivation = controls.sliders.front().parameter.get();

    for (size_t i = 0; i < controls.sliders.size(); ++i)
        controls.sliders[i].knob.onValueChange = [this, i] { postValueHelp (i); };

    setDefaultValues();
    typeLink.refresh();
    viewer->start (framesPerSecond);
}

void InletPage::deactivate()
{
    // A second call does nothing, so an inactive page can't clear callbacks that another page has
    // since set on the same knobs.
    if (! std::exchange (isActive, false))
        return;

    viewer->stop();

    for (auto& slider : controls.sliders)
        slider.knob.onValueChange = nullptr;
}

void InletPage::setFrameRate (int framesPerSecond)
{
    if (isActive)
        viewer->start (framesPerSecond);
}

void InletPage::setDefaultValues()
{
    for (size_t i = 0; auto& slider : controls.sliders)
        slider.setDoubleClickValue (scheme.doubleClickValues[i++].value_or (slider.parameter.getDefault()));
}

void InletPage::stepType (int delta)
{
    // The modulo wraps at both ends: with 7 items, a step of -1 from 0 gives 6, and a step of 1
    // from 6 gives 0.
    typeLink.choose (juce::negativeAwareModulo (getType() + delta, selector.getNumItems()));
}

void InletPage::showType()
{
    // The exchange returns the type shown before. It runs even on an inactive page, so a change
    // noted there posts no help later.
    const auto hasChanged = std::exchange (shownType, getType()) != getType();

    if (! isActive)
        return;

    updateControlsForType();

    // Posted last, because updateControlsForType ends by clearing the help line.
    if (hasChanged)
        postHelpMessage (getHelpAfterStep());
}

void InletPage::resized()
{
    const auto withHeight = [this] (float fraction)
    { return getLocalBounds().withHeight (partOf (getHeight(), fraction)); };
    viewer->setBounds (withHeight (scheme.heights.viewer));
    InletLayout::layoutHeaderRow (selector, previousButton, nextButton, withHeight (scheme.heights.headerArea));

    // An inactive page must not move controls that may be laid out for another one.
    if (isActive)
        updateControlsForType();
}

void InletPage::updateControlsForType()
{
    const auto& row = getRow();
    const auto area = getLocalBounds().withHeight (partOf (getHeight(), scheme.heights.controlArea));
    InletLayout::Controls sliders;

    for (size_t i = 0; i < sliders.size(); ++i)
    {
        const auto& role = scheme.roleOf (i, row);
        controls.sliders[i].setTitle (role.title, true);
        controls.sliders[i].postHelpMessage (role.help);
        sliders[i] = &controls.sliders[i];
    }

    InletLayout::layoutControls (sliders, area, row.layout);
    updateButtons (area);
    clearHelpLine();
}

void InletPage::updateButtons (juce::Rectangle<int> controlArea)
{
    using enum ButtonStyle;
    using enum BindableButtonComponent::Layout;

    const auto roles = getButtonRoles (controlArea);

    for (size_t i = 0; i < controls.buttons.size(); ++i)
    {
        auto& control = controls.buttons[i];
        // Roles map to buttons by index: with two roles the first two buttons show and the rest
        // are hidden.
        control.setVisible (i < roles.size());

        if (! control.isVisible())
            continue;

        const auto& [text, help, style, bounds] = roles[i];
        control.button.setButtonText (text);
        control.postHelpMessage (help);
        // A strip gets boxesBeside without drop boxes, and a boundStrip the same with them.
        control.setLayout (style == plain ? boxesBelow : boxesBeside);
        control.setDropBoxesVisible (style == boundStrip || style == bindBox);
        control.setBindMode (style == bindBox);
        control.setGraphsOnly (style == bindBox);
        control.setBounds (bounds);
        control.toFront (false);
    }
}

void InletPage::postTypeDescription()
{
    const auto& row = getRow();
    postHelpMessage (row.description);

    // The title stays until updateControlsForType next sets it from the role.
    if (row.firstTitleOnHover != nullptr)
        controls.sliders.front().setTitle (row.firstTitleOnHover, true);
}

void InletPage::postValueHelp (size_t slider)
{
    const auto& valueText = scheme.roleOf (slider, getRow()).valueText;

    if (valueText == nullptr || ! isShowing())
        return;

    // The text may depend on the first slider's value at activation as well as on the current one.
    // An empty result leaves the help line as it is.
    const auto text = valueText ({ controls.sliders[slider].parameter.get(), firstSliderAtActivation });

    if (text.isNotEmpty())
        postHelpMessage (text);
}

void InletPage::mouseEnter (const juce::MouseEvent& event)
{
    if (event.eventComponent == &selector)
        postTypeDescription();
    else if (event.eventComponent == &previousButton)
        postHelpMessage (scheme.hoverTexts.previous);
    else if (event.eventComponent == &nextButton)
        postHelpMessage (scheme.hoverTexts.next);
    else if (event.eventComponent == viewer.get())
        postHelpMessage (scheme.hoverTexts.viewer);
    else
        clearHelpLine();
}

bool InletPage::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    const auto stepKey = std::ranges::find (scheme.stepKeys, key.getKeyCode(), &PageScheme::StepKey::keyCode);

    // A key with a modifier, or one the scheme doesn't list, returns false and so passes on to
    // other handlers. True consumes it.
    if (stepKey == scheme.stepKeys.end() || key.getModifiers().isAnyModifierKeyDown())
        return false;

    stepType (stepKey->delta);
    return true;
}
} // namespace Korvanth
