#pragma once

#include "controls/looks/ComboBoxLooks.h"
#include "controls/looks/TextButtonLooks.h"
#include "slots/EffectViewer.h"
#include "slots/PageScheme.h"
#include "slots/SharedControls.h"

namespace Korvanth
{
/** What the seven effect pages share: a viewer, a type selector with its step buttons, and the use of the slot's
    controls as the page's scheme describes it.

    The shared controls are the slot's children, not the page's, and are placed in the slot's coordinates.
*/
class InletPage : public juce::Component, private juce::KeyListener, private HelpMessage
{
public:
    ~InletPage() override;

    /** Shows the selected type, takes over the shared controls and starts the viewer. It writes no parameter. */
    void activate (int framesPerSecond);

    /** Stops the viewer and leaves the shared controls alone until the next activation. */
    void deactivate();

    /** Changes the viewer's rate and nothing else. An inactive page ignores it. */
    void setFrameRate (int framesPerSecond);

    /** Gives the sliders their double-click values. Their own values stay. */
    void setDefaultValues();

    EffectKind getKind() const { return scheme.kind; }

    void resized() override;
    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent&) override { clearHelpLine(); }

protected:
    enum class ButtonStyle
    {
        plain,      // no drop boxes
        strip,      // across the middle half, without drop boxes
        boundStrip, // the same between its drop boxes
        bindBox     // only a drop box, which takes only curves
    };

    /** What a shared button is on a page. */
    struct ButtonRole
    {
        const char *text, *help;
        ButtonStyle style;
        juce::Rectangle<int> bounds;
    };

    InletPage (EditorContext& context, SlotAddress slot, SharedControls& sharedControls, const PageScheme& pageScheme,
               std::unique_ptr<EffectViewer> effectViewer);

    int getType() const { return typeLink.parameter.getInt(); }
    const PageRow& getRow() const { return scheme.rows[static_cast<size_t> (getType())]; }

    SharedControls& controls;

private:
    /** The selected type's buttons, from B01 on. The others are hidden. */
    virtual std::vector<ButtonRole> getButtonRoles (juce::Rectangle<int> /*controlArea*/) const { return {}; }

    /** What a change of type leaves in the help line. */
    virtual const char* getHelpAfterStep() const { return ""; }

    /** Called only when it is the user who has changed the type. What it writes is part of that edit. */
    virtual void userChoseType() {}

    void fillMenu();
    void stepType (int delta);
    void showType();
    void updateControlsForType();
    void updateButtons (juce::Rectangle<int> controlArea);
    void postTypeDescription();
    void postValueHelp (size_t slider);

    using Component::keyPressed;
    bool keyPressed (const juce::KeyPress& key, juce::Component*) override;

    const PageScheme& scheme;
    const std::unique_ptr<EffectViewer> viewer;

    SharedLook<Combobox_inlet_lnf> selectorLook;
    SharedLook<Textbutton_inlet_lnf> buttonLook;
    juce::ComboBox selector;
    juce::TextButton previousButton { "<" }, nextButton { ">" };
    ComboBoxLink typeLink;

    bool isActive = false;
    int shownType = getType();
    float firstSliderAtActivation = 0.0f;
};
} // namespace Korvanth
