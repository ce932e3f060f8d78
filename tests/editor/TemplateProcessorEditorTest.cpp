/*
 * Tests the whole editor as a user and a host meet it: its layout and remembered size, its keys
 * and undo, the help line, the drop boxes' pop-ups, and closing while something modal is open.
 * Simulated mouse and key input goes in, and the results are read from parameters, from component
 * bounds or from pictures of what was drawn. Keys matter twice over, since one that the editor
 * doesn't use has to be reported as unused for the host to get it. Many steps wait on the message
 * loop, because pop-ups open, repaint and disappear through it.
 */
#include "OpenEditor.h"
#include "controls/curve/BezierCalloutGraphComponent.h"
#include "graphs/BezierGraphComponent.h"
#include "slots/Inlet.h"
#include "slots/InletPage.h"
#include "slots/ListBoxFooter.h"
#include "slots/ListBoxItem.h"

namespace Korvanth::Testing
{
namespace
{
using Editor = OpenEditor;
using Bounds = juce::Rectangle<int>;

constexpr auto limiterId = InletDefinitions::limiterId;
constexpr auto volumeId = InletMETADefinitions::masterVolumeId;

TEST_F (Editor, LaysOutByProportionAndReopensAtItsLastSize)
{
    open();
    EXPECT_EQ (editor->getLocalBounds(), Bounds (842, 520));

    editor->setSize (1960, 1210);
    // Closes the editor and makes another, so the size checked next comes from the processor and
    // not from the window that was resized.
    open();

    EXPECT_EQ (editor->getLocalBounds(), Bounds (1960, 1210));
    EXPECT_EQ (find<HeaderContainer> (*editor).getBounds(), Bounds (0, 0, 1960, 97));
    EXPECT_EQ (find<ChainColumn> (*editor).getBounds(), Bounds (0, 97, 441, 1053));
    EXPECT_EQ (find<FooterContainerComponent> (*editor).getBounds(), Bounds (0, 1150, 1960, 61));
}

TEST_F (Editor, FitsAStoredSizeIntoItsLimitsAndDrawsThereWithoutChangingASetting)
{
    constexpr auto huge = std::numeric_limits<int>::max();
    // Width decides and height follows in the ratio 1960 to 1210: a stored 980 by 5 becomes 980 by
    // 605. Sizes beyond the limits, negative ones included, end at the smallest or the largest
    // editor.
    const std::pair<juce::Point<int>, Bounds> cases[] { { { 0, 0 }, { 196, 121 } },
                                                        { { -500, -huge }, { 196, 121 } },
                                                        { { huge, huge }, { 3920, 2420 } },
                                                        { { 980, 5 }, { 980, 605 } } };

    rig.setEffect ({ 0, 0 }, EffectKind::filter, 0);
    open();
    const auto settings = rig.allValues();

    for (const auto& [stored, expected] : cases)
    {
        // Closed before the size is stored, so that nothing the old editor does can replace it.
        editor.reset();
        rig.processor->setLastEditorSize (stored.x, stored.y);
        editor.reset (rig.processor->createEditor());

        EXPECT_EQ (picture (*editor).getBounds(), expected) << stored.toString();
    }

    EXPECT_TRUE (rig.allValues() == settings);
}

TEST_F (Editor, CtrlLTogglesTheLimiterAndCtrlZUndoesOnlyThat)
{
    open();
    auto& lamp = find<LimiterContainer> (*editor);
    const auto isLit = [&] { return picture (lamp).getPixelAt (0, 0) == juce::Colours::red; };
    const auto startVolume = rig.get (volumeId);

    rig.set (limiterId, 0);
    // A click left of the middle lowers the volume, which puts an older change beneath the
    // limiter's in the undo history.
    user.click (Spot::within (control (volumeId), 0.3f, 0.5f));
    const auto volume = rig.get (volumeId);
    ASSERT_LT (volume, startVolume);

    EXPECT_TRUE (user.type (*editor, "ctrl + l"));
    EXPECT_EQ (rig.get (limiterId), 1.0f);
    EXPECT_TRUE (isLit());

    EXPECT_TRUE (user.type (*editor, "ctrl + z"));
    EXPECT_EQ (rig.get (limiterId), 0.0f);
    EXPECT_FALSE (isLit());
    // The first undo must take back the limiter alone; the volume waits for the second.
    EXPECT_EQ (rig.get (volumeId), volume);

    user.type (*editor, "ctrl + z");
    // Compared with a tolerance, as the value may be rounded on its way through the parameter's
    // range.
    EXPECT_NEAR (rig.get (volumeId), startVolume, 1.0e-4f);
}

TEST_F (Editor, CtrlZUndoesFromACurvesPopUp)
{
    // As in a host, the editor is not the window itself.
    juce::Component window;
    editor.reset (rig.processor->createEditor());
    window.addAndMakeVisible (*editor);
    show (window, editor->getWidth(), editor->getHeight());

    for (auto* box :
         { &find<DropBox> (find<MacroContainer> (*editor)), &find<DropBox> (find<MixerComponent> (*editor)) })
    {
        // The box needs a binding, as a ctrl-click then opens that binding's curve.
        rig.bind (box->binding.ids, 0);
        user.hold (juce::ModifierKeys::ctrlModifier);
        user.click (*box);
        user.hold ({});
        // Becomes null when the pop-up is deleted, which the end of the loop waits for.
        const juce::Component::SafePointer popUp (juce::Component::getCurrentlyModalComponent());
        ASSERT_NE (popUp, nullptr);

        const auto before = rig.allValues();
        user.doubleClick (Spot::within (find<MiniBezierGraphComponent> (*popUp), 0.25f, 0.25f));
        // Without a real change here, the undo below would pass by doing nothing.
        ASSERT_FALSE (rig.allValues() == before);

        // The key goes to the pop-up, not to the editor, and must still reach the undo.
        EXPECT_TRUE (user.type (*popUp, "ctrl + z"));
        EXPECT_TRUE (rig.allValues() == before);

        user.type (*popUp, "escape");
        ASSERT_TRUE (runMessageLoopUntil ([&] { return popUp == nullptr; }));
    }
}

/** What the screen shows of a component: the last picture of it that its window has painted. */
struct Screen final : juce::CachedComponentImage
{
    explicit Screen (juce::Component& shown) : component (shown) {}

    juce::Image show()
    {
        runMessageLoop (100);
        return picture;
    }

    // JUCE calls this instead of the component's own paint. The picture therefore changes only
    // when a repaint really takes place, and a forgotten repaint shows up as an old picture;
    // drawing the component afresh would hide it.
    void paint (juce::Graphics& g) override
    {
        picture = juce::Image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
        juce::Graphics onPicture (picture);
        component.paint (onPicture);
        g.drawImageAt (picture, 0, 0);
    }

    // True lets the repaint go on to the window. With false JUCE would stop there, and the picture
    // would never be renewed.
    bool invalidateAll() override { return true; }
    bool invalidate (const juce::Rectangle<int>&) override { return true; }
    void releaseResources() override {}

    juce::Component& component;
    juce::Image picture;
};

TEST_F (Editor, ADropBoxsLabelIsRedOnlyUnderThePointer)
{
    rig.setEffect ({ 0, 0 }, EffectKind::filter, 0);
    rig.setEffect ({ 1, 0 }, EffectKind::delay, 0);
    open();

    // The display's own pointer would enter the knobs' pop-ups, which open in the middle of the screen.
    juce::Desktop::setMousePosition (juce::Desktop::getInstance().getDisplays().getTotalBounds (true).getBottomRight()
                                     - juce::Point (1, 1));

    // Accepts strong red only, with some room for smoothed edges. White text has plenty of red
    // too, but fails on its green.
    const auto isRed = [] (const juce::Image& image)
    {
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (const auto pixel = image.getPixelAt (x, y); pixel.getRed() > 0xa0 && pixel.getGreen() < 0x40)
                    return true;

        return false;
    };

    auto& elsewhere = find<HelpComponent> (*editor);
    const auto closeBy = [&] (const char* way, juce::Component& popUp)
    {
        if (juce::String (way) == "Escape")
            user.type (popUp, "escape");
        else
            user.click (elsewhere);
    };

    // One box from each place that has them, since each is built into a different parent.
    const std::pair<const char*, DropBox*> boxes[] {
        { "a macro's", &find<DropBox> (find<MacroContainer> (*editor)) },
        { "the mixer's", &find<DropBox> (find<MixerComponent> (*editor)) },
        { "a slot knob's", &find<BindableSliderComponent> (find<Inlet> (*editor)).dropLeft },
        { "a footer knob's", &find<BindableSliderComponent> (find<ListBoxFooter> (*editor)).dropLeft },
        { "an LFO rate's", &find<BindableHorizontalSliderComponent> (find<GraphComponent> (*editor)).dropLeft },
    };

    for (const auto& [name, box] : boxes)
    {
        rig.bind (box->binding.ids, 0);
        runMessageLoop (100);
        // The box takes ownership of the image, so it is not deleted here.
        auto* screen = new Screen (*box);
        box->setCachedComponentImage (screen);

        for (const auto* way : { "Escape", "a click outside" })
        {
            // The pointer either stays on the box until the pop-up has closed or leaves before
            // that. In the second case the box gets no mouse event of its own to tell it so.
            for (const auto leavesWhileOpen : { false, true })
            {
                const auto trace =
                    juce::String (name) + " closed by " + way + (leavesWhileOpen ? ", left while open" : "");
                user.moveTo (*box);
                EXPECT_TRUE (isRed (screen->show())) << trace;

                user.hold (juce::ModifierKeys::ctrlModifier);
                user.click (*box);
                user.hold ({});
                auto* popUp = juce::Component::getCurrentlyModalComponent();
                ASSERT_NE (popUp, nullptr) << trace;

                // The pop-up blocks the box's own mouse events from here on.
                EXPECT_TRUE (isRed (screen->show())) << trace;

                if (leavesWhileOpen)
                {
                    user.moveTo (elsewhere);
                    EXPECT_FALSE (isRed (screen->show())) << trace;
                }

                closeBy (way, *popUp);
                // In the rounds where the pointer stayed, this is the move that has to clear the
                // red.
                user.moveTo (elsewhere);
                runMessageLoop (50);

                EXPECT_FALSE (isRed (screen->show())) << trace;
            }
        }
    }
}

TEST_F (Editor, PassesOtherKeysOnToTheHost)
{
    open();

    // The editor uses this key itself; ctrl + m without shift, just below, is left to the host.
    EXPECT_TRUE (user.type (*editor, "ctrl + shift + m"));

    for (const auto* key : { "ctrl + m", "l", "spacebar" })
        EXPECT_FALSE (user.type (*editor, key)) << key;
}

// A click can leave the keyboard focus on a button or a row, where return or space would press it.
// This clicks on one part after another and checks that those keys still come back unused, open
// nothing and change no slot.
TEST_F (Editor, AfterAClickAnywhereTheHostsKeysReachItAndResetNoSlot)
{
    const SlotAddress kept { 0, 0 };
    rig.setEffect (kept, EffectKind::delay, 2);
    rig.setEffect ({ 0, 1 }, EffectKind::filter, 0);
    rig.setEffect ({ 0, 2 }, EffectKind::reverb, 0);
    rig.set (BindableIds::slotSlider (kept, 0).value, 0.9f);
    rig.set (kept.minimisedId(), 1);
    open();

    // What a key could reset: each slot's effect, and with it its values.
    const auto settings = [&]
    {
        std::vector<float> values;

        for (int chain = 0; chain < 2; ++chain)
        {
            for (int slot = 0; slot < InletDefinitions::slotsPerChain; ++slot)
            {
                const SlotAddress address { chain, slot };
                values.push_back (rig.get (address.effectKindId()));
                values.push_back (rig.get (BindableIds::slotSlider (address, 0).value));
            }
        }

        return values;
    };

    auto& rightColumn = find<ChainColumn> (*editor, 1);
    // Looked up at each use, because the right column has no such page until the step that adds a
    // slot has run.
    const auto pageBuiltLater = [&]() -> InletPage& { return find<InletPage> (rightColumn); };

    // The order matters: the later steps use the page that an earlier one adds, and the last swaps
    // what the removal has left.
    const std::pair<const char*, std::function<void()>> clicks[] {
        { "a minimised slot's handle", [&] { user.click (Spot::within (find<ListBoxItem> (*editor), 0.025f, 0.5f)); } },
        { "the empty column", [&] { user.click (Spot::within (find<ChainColumn> (*editor), 0.5f, 0.97f)); } },
        { "the curve", [&] { user.click (find<BezierGraphComponent> (*editor)); } },
        { "a slot's removal",
          [&] {
              user.click (control (SlotAddress { 0, 1 }.tag() + "IN.CLSE"));
          } },
        { "a slot added after opening",
          [&]
          {
              user.click (findWithId (rightColumn, "FTR.ADD"));
              ASSERT_TRUE (runMessageLoopUntil ([&] { return ! findAll<InletPage> (rightColumn).empty(); }));
          } },
        { "the \">\" of a page built after opening", [&] { user.click (find<juce::Button> (pageBuiltLater(), 1)); } },
        { "the variant menu of a page built after opening",
          [&]
          {
              user.click (find<juce::ComboBox> (pageBuiltLater()));
              ASSERT_TRUE (
                  runMessageLoopUntil ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; }));
              // Closes the menu again, as the keys tested next would otherwise go to it.
              user.type (*juce::Component::getCurrentlyModalComponent(), "escape");
              ASSERT_TRUE (runMessageLoopUntil ([] { return juce::Component::getNumCurrentlyModalComponents() == 0; }));
          } },
        { "a slot swapped by drag and drop",
          [&]
          {
              user.drag (Spot::within (find<ListBoxItem> (*editor, 1), 0.025f, 0.5f), find<ListBoxItem> (*editor, 0));
              runMessageLoop (300);
          } },
    };

    for (const auto& [name, click] : clicks)
    {
        click();
        // Read after the click, since adding, removing and swapping slots are changes that the
        // click is meant to make.
        const auto before = settings();

        // The arrows may reach a page, which steps its own variant.
        for (const auto* key : { "cursor down", "cursor up" })
            user.type (*editor, key);

        // Return and space are what a focused button would take as a press. They must be left
        // unused and open no menu or dialog.
        for (const auto* key : { "return", "spacebar" })
        {
            EXPECT_FALSE (user.type (*editor, key)) << key << " after a click on " << name;
            EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0) << key << " after a click on " << name;
        }

        EXPECT_EQ (settings(), before) << name;
    }

    // The delay began in slot 0. Finding it in slot 1 shows that the drag took place, without
    // which the last round would have tested nothing.
    EXPECT_EQ (rig.get (SlotAddress { 0, 1 }.effectKindId()), static_cast<float> (EffectKind::delay)) << "swapped";
}

TEST_F (Editor, HelpLineDescribesWhatIsUnderTheMouse)
{
    open();

    const std::pair<Spot, const char*> cases[] {
        { find<LogoContainer> (*editor), "Version 1.1.5" },
        { control (volumeId), "Control the main volume. Use ctrl + l to toggle a limiter." },
        { control ("PRST.ID.SVE"), "Save the preset." },
        { control ("PRST.ID.PRV"), "Scroll to the previous preset." },
        { control ("PRST.ID.NXT"), "Selects the next preset." },
        { control ("PRST.ID.LST"), "View menu of presets." },
        { find<juce::Slider> (find<MixerComponent> (*editor)), "Control the mix." },
    };

    for (const auto& [spot, text] : cases)
    {
        user.moveTo (spot);
        EXPECT_TRUE (helpLineShows (text)) << text;

        // Leaving for the help line itself has to clear the text, so no case can pass on what the
        // one before it left.
        user.moveTo (find<HelpComponent> (*editor));
        EXPECT_TRUE (helpLineShows ({})) << text;
    }
}

TEST_F (Editor, ClosesSafelyUnderAnOpenMenuDialogOrPopUp)
{
    // Bound in advance, so that the ctrl-click of the last opener has a curve to show.
    rig.bind (BindableIds::chainMix().sides[BindableIds::left], 0);

    const std::function<void()> openers[] {
        [&] { user.click (control ("PRST.ID.LST")); },
        [&] { user.click (control ("PRST.ID.SVE")); },
        [&]
        {
            user.hold (juce::ModifierKeys::ctrlModifier);
            user.click (find<BindableControl> (find<MixerComponent> (*editor)).dropLeft);
        },
    };

    for (const auto& openSomething : openers)
    {
        open();
        openSomething();
        ASSERT_TRUE (runMessageLoopUntil ([] { return juce::Component::getNumCurrentlyModalComponents() > 0; }));
        // Watches the menu, dialog or pop-up without keeping it alive, and turns null once it is
        // deleted.
        const juce::Component::SafePointer<juce::Component> modal = juce::Component::getCurrentlyModalComponent();

        editor.reset();

        // The modal state must end at once, with no message handled in between. The deletion
        // itself may come later, so the next line waits for it.
        EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
        EXPECT_TRUE (runMessageLoopUntil ([&] { return modal == nullptr; }));
    }
}

// All instances in a process share JUCE's one list of modal components. An editor that closed
// everything on that list would also dismiss the dialog of another.
TEST_F (Editor, ClosingLeavesAnotherInstancesDialogOpen)
{
    Rig other;
    std::unique_ptr<juce::AudioProcessorEditor> otherEditor (other.processor->createEditor());

    open();
    user.click (control ("PRST.ID.SVE"));
    ASSERT_TRUE (runMessageLoopUntil ([] { return juce::Component::getNumCurrentlyModalComponents() > 0; }));

    // This editor opened nothing, so the one dialog that is open has to survive its end.
    otherEditor.reset();
    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 1);

    editor.reset();
    // Handles what the closing has posted while both processors still exist.
    runMessageLoop (50);
}
} // namespace
} // namespace Korvanth::Testing
