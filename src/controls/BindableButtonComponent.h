#pragma once

#include "controls/BindableControl.h"
#include "controls/ParameterLinks.h"
#include "controls/looks/TextButtonLooks.h"

namespace Korvanth
{
/** A modulatable switch, which lights up while a bound source is high. */
class BindableButtonComponent final : public BindableControl, private EditorContext::Watcher
{
public:
    enum class Layout
    {
        boxesBelow,
        boxesBeside
    };

    BindableButtonComponent (EditorContext& editorContext, const BindableIds& ids);
    ~BindableButtonComponent() override;

    void setLayout (Layout newLayout);
    void setDropBoxesVisible (bool shouldBeVisible);

    /** In bind mode the control is a bare "Bind" box: the left drop box alone, without the button. */
    void setBindMode (bool shouldBeBare);

    /** Makes both drop boxes refuse macros. */
    void setGraphsOnly (bool shouldRefuseMacros) { dropLeft.graphsOnly = dropRight.graphsOnly = shouldRefuseMacros; }

    /** Switches off, removes both bindings and leaves bind mode. Part of the open UserEdit, if any. */
    void clearBindings();

    bool isLit() const { return lit; }

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Its text is the owner's to set, and heads the pop-up. To switch it, set the parameter. */
    juce::TextButton button { "BUTTON" };

private:
    struct SourcePreview;

    void check() override;
    juce::String getPopUpTitle() const override { return button.getButtonText(); }

    SharedLook<Textbutton_inlet_toggle_lnf> toggleLook;
    ButtonLink link;
    Layout layout = Layout::boxesBelow;
    bool dropBoxesVisible = true;
    bool bindMode = false;
    bool lit = false;

    /** Only a bound side has one. */
    std::array<std::unique_ptr<SourcePreview>, 2> previews;
};
} // namespace Korvanth
