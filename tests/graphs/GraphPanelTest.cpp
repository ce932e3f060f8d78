/*
 * Drives the LFO curve panel inside a test window with simulated clicks and drags, and checks the
 * outcome in parameters, preset files, menus, drawn pixels and rendered audio. The panel and the
 * test share one rig: a click shows up in the rig's state, and a change made to the state reaches
 * the panel once checkWatchers has run. Saving goes through a scripted dialog answer, which has to
 * be in place before the save button is clicked. One test holds a second thread in the middle of a
 * restore to see what the panel does with a half-loaded state.
 */
#include "controls/BindableSliderComponent.h"
#include "controls/Envelop.h"
#include "graphs/Curves.h"
#include "graphs/GraphComponent.h"
#include "support/Window.h"

#include <thread>

namespace Korvanth::Testing
{
namespace
{
using Frame = BezierGraphEncapsulatorComponent;

const std::vector<Node> flatLine { { 0.0f, 0.5f }, { 1.0f, 0.5f } };

// Y grows downwards: 0 is the top of the graph and the full value, 1 the bottom. The curve so
// starts low, reaches its top at x and falls again, and x alone tells one saved preset from
// another.
std::vector<Node> peakAt (float x)
{
    return { { 0.0f, 1.0f }, { x, 0.0f, 0.75f }, { 1.0f, 1.0f } };
}

struct GraphPanel : testing::Test
{
    GraphPanel()
    {
        panel.setBounds (0, 0, 1078, 750);
        bench.addAndMakeVisible (panel);
        show (bench, 1200, 750);
        select (lfo);
    }

    // The answer is static and would otherwise reply to dialogs of later tests.
    ~GraphPanel() override { PresetSaveDialog::scriptedAnswer = nullptr; }

    // Setting the parameter is not enough: the panel follows when the watchers are checked, which
    // is done here by hand, so that a test need not wait for it.
    void select (int index)
    {
        rig.set (InletMETADefinitions::graphViewId, index);
        bench.context.checkWatchers();
    }

    juce::Component& control (const char* word, int index = lfo) { return findWithId (panel, lfoTag (index) + word); }
    PointContainer curve (int index = lfo) { return { rig.state(), CurveIds::lfo (index) }; }
    float selector (int index = lfo) { return rig.get (LfoIds (index).presetSelector); }
    juce::File folder() { return rig.processor->getGraphPresetManagers()[0].getSaveFolder(); }

    void saveAs (const juce::String& path)
    {
        // The path is captured by value, since the answer stays in place after this call has
        // returned. An empty path gives a File that names nothing, which stands for a cancelled
        // dialog.
        PresetSaveDialog::scriptedAnswer = [path] (const juce::File& start)
        { return path.isEmpty() ? juce::File() : start.getChildFile (path); };

        user.click (control ("GRPH.PRST.ID.SVE"));
    }

    /** Three presets, listed as Pads/C, A, B; their peaks lie at 0.1, 0.2 and 0.3. */
    void saveThreePresets()
    {
        ASSERT_TRUE (folder().getChildFile ("Pads").createDirectory());

        // Saved in another order than the menu lists them, so that a list in order of saving would
        // be noticed. A comes last and is therefore the current preset of this LFO afterwards, at
        // index 1.
        for (const auto& [path, peak] : { std::pair { "B", 0.3f }, { "Pads/C.grph", 0.1f }, { "A", 0.2f } })
        {
            rig.draw (CurveIds::lfo (lfo), peakAt (peak));
            saveAs (path);
        }
    }

    /** Opens a preset menu, and tells what it holds. */
    static juce::String listMenu (juce::ComboBox& menu)
    {
        // Opening the menu makes it read the folder again; the message loop then lets the
        // dismissal finish before the entries are read.
        menu.showPopup();
        juce::PopupMenu::dismissAllActiveMenus();
        runMessageLoop (1);

        juce::StringArray entries;

        for (juce::PopupMenu::MenuItemIterator entry (*menu.getRootMenu(), true); entry.next();)
        {
            const auto& item = entry.getItem();
            // A submenu is written as "Pads:" and an entry as "A=2". The id is one above the
            // preset's index, because a combo box keeps 0 for "nothing selected".
            entries.add (item.text + (item.subMenu != nullptr ? ":" : "=" + juce::String (item.itemID)));
        }

        return entries.joinIntoString (" ");
    }

    static constexpr int lfo = 11;

    // Members are destroyed in reverse order: the panel goes before the bench whose context it
    // uses, and the pointer is put back last, when the bench is gone.
    PointerKeeper pointerKeeper;
    Bench bench;
    Rig& rig = bench.rig;
    User& user = bench.user;
    GraphComponent panel { bench.context, rig.processor->getGraphPresetManagers() };
};

/** Stops the thread that changes a parameter, until it is let go. */
struct Roadblock final : juce::AudioProcessorParameter::Listener
{
    explicit Roadblock (juce::AudioProcessorParameter& target) : parameter (target) { parameter.addListener (this); }
    ~Roadblock() override { parameter.removeListener (this); }

    void parameterValueChanged (int, float) override
    {
        // Runs on the thread that sets the parameter, so waiting here halts that thread in the
        // midst of its work. Both events stay signalled once set, so later changes pass straight
        // through.
        reached.signal();
        opened.wait();
    }

    void parameterGestureChanged (int, bool) override {}

    juce::AudioProcessorParameter& parameter;
    juce::WaitableEvent reached { true }, opened { true };
};
} // namespace

TEST_F (GraphPanel, ShowsTheSelectedCurveAndNoOtherTicks)
{
    // Editors met in earlier steps are asked again in later ones, so an editor has to outlive the
    // change of selection that hides it.
    std::set<BezierGraphComponent*> editors;

    const auto expectShown = [&] (int index)
    {
        ASSERT_EQ (findAll<Frame> (panel).size(), 1u);
        EXPECT_NO_THROW (control ("BGC.SNAP", index)) << index;

        auto* shown = &find<BezierGraphComponent> (panel);
        editors.insert (shown);

        for (auto* editor : editors)
            EXPECT_EQ (editor->isTimerRunning(), editor == shown) << index;
    };

    // Index 12 is one past the last curve and has to show curve 11.
    for (int index = 0; index <= 12; ++index)
    {
        select (index);
        expectShown (std::min (index, 11));
    }

    user.click (find<Envelop> (panel, 5));
    expectShown (5);

    // The selected view is part of the state: restoring a snapshot taken at 5 has to lead back
    // from 2 to 5.
    const auto saved = rig.state().snapshot();
    select (2);
    rig.state().restore (saved);
    bench.context.checkWatchers();
    expectShown (5);
}

TEST_F (GraphPanel, EachSwitchTogglesItsOwnParameterAndHasItsHelp)
{
    const LfoIds ids (lfo);

    for (const auto& [id, help] : { std::pair { ids.retrigger, "Retrigger the LFO." },
                                    { ids.oneShot, "Set the playback of the LFO" },
                                    { ids.direction, "Set the LFO to be uni-directional" },
                                    { ids.tempoLock, "Lock the LFO's rate" },
                                    { ids.midiRetrigger, "Set the LFO to retrigger from midi" },
                                    { ids.snap, "Snap the points" } })
    {
        auto& button = dynamic_cast<juce::Button&> (findWithId (panel, id));
        const auto before = rig.allValues();
        const auto wasOn = rig.state()[id].isOn();

        user.click (button);
        EXPECT_EQ (rig.state()[id].isOn(), ! wasOn) << id;
        EXPECT_EQ (button.getToggleState(), ! wasOn) << id;
        EXPECT_TRUE (rig.context().helpText.startsWith (help)) << id;

        // The second click has to bring back the whole set of values, which also shows that the
        // first touched no other parameter for good.
        user.click (button);
        EXPECT_TRUE (rig.allValues() == before) << id;
    }

    user.moveTo (Spot::within (find<BezierGraphControlsComponent> (panel), 0.5f, 0.98f));
    EXPECT_EQ (rig.context().helpText, "");
}

TEST_F (GraphPanel, TheGridBoxSetsTheCellsThatAreDrawn)
{
    const auto countLines = [this]
    {
        const auto image = picture (find<BezierGraphComponent> (panel));
        // Row 5 is near the top, clear of the flat curve at half height, and the pixel at x = 10
        // serves as background.
        const auto isLine = [&] (int x) { return image.getPixelAt (x, 5) != image.getPixelAt (10, 5); };
        auto lines = 0;

        // A line counts where it begins, so one that is several pixels wide counts once. Starting
        // at 10 leaves out what is drawn at the left edge, and 8 cells give 8 lines.
        for (int x = 10; x < image.getWidth(); ++x)
            lines += isLine (x) && ! isLine (x - 1) ? 1 : 0;

        return lines;
    };

    auto& box = dynamic_cast<juce::ComboBox&> (control ("BGC.GRDMODE"));
    EXPECT_EQ (box.getText(), "8");
    EXPECT_EQ (countLines(), 8);

    for (int index = 0; const auto cells : { 2, 3, 4, 6, 8, 12, 16, 24, 32 })
    {
        box.setSelectedItemIndex (index++, juce::sendNotificationSync);
        EXPECT_EQ (countLines(), cells);
    }
}

TEST_F (GraphPanel, ASavedCurveIsInEveryMenuAndLoadsAsOneStepOfUndo)
{
    saveThreePresets();
    EXPECT_TRUE (folder().getChildFile ("A.grph").existsAsFile());
    EXPECT_EQ (selector(), 1);
    EXPECT_EQ (selector (2), BezierGraphControls::Definitions::presetNone);

    select (2);
    auto& menu = dynamic_cast<juce::ComboBox&> (control ("GRPH.PRST.ID.LST", 2));
    // Made behind the panel's back, after the saves, and still expected in the list when the menu
    // opens.
    ASSERT_TRUE (folder().getChildFile ("Empty").createDirectory());
    EXPECT_EQ (listMenu (menu), "Empty: Pads: C=1 Misc.: A=2 B=3");
    EXPECT_EQ (menu.getSelectedId(), 0);

    user.pick (menu, 3);
    EXPECT_TRUE (hasNodes (curve (2), peakAt (0.3f)));
    EXPECT_EQ (selector (2), 2);

    // One undo has to take back the nodes and the selector together.
    rig.state().undo();
    EXPECT_TRUE (hasNodes (curve (2), flatLine));
    EXPECT_EQ (selector (2), BezierGraphControls::Definitions::presetNone);
}

TEST_F (GraphPanel, ACurveJustSavedLoadsBackFromItsSelectedEntry)
{
    saveThreePresets();
    auto& menu = dynamic_cast<juce::ComboBox&> (control ("GRPH.PRST.ID.LST"));
    rig.draw (CurveIds::lfo (lfo), flatLine);

    // Entry 2 is A, the preset saved last. A combo box by itself reports no change when the
    // selected id is picked again, yet the curve has to load.
    user.pick (menu, 2);
    EXPECT_EQ (menu.getText(), "A");
    EXPECT_TRUE (hasNodes (curve(), peakAt (0.2f)));
    EXPECT_EQ (selector(), 1);
}

TEST_F (GraphPanel, TheArrowsStepRoundTheListAndPastDamagedOrTwinFiles)
{
    const auto expectStep = [this] (const char* word, int index, float peak)
    {
        user.click (control (word, 0));
        EXPECT_EQ (selector (0), index);
        EXPECT_TRUE (hasNodes (curve (0), peakAt (peak))) << index;
    };

    constexpr auto next = "GRPH.PRST.ID.NXT", previous = "GRPH.PRST.ID.PRV";

    // With no presets saved yet, the arrow has nothing to load and must leave the curve flat.
    user.click (control (next));
    EXPECT_TRUE (hasNodes (curve(), flatLine));
    EXPECT_EQ (selector(), 0);

    saveThreePresets();
    select (0);
    // LFO 0 has no preset yet, so stepping back begins at the end of the list, with B at index 2.
    // The next step wraps round to C at index 0.
    expectStep (previous, 2, 0.3f);
    expectStep (next, 0, 0.1f);
    expectStep (previous, 2, 0.3f);
    expectStep (previous, 1, 0.2f);

    // The list becomes C, A, Ab, B, C.
    ASSERT_TRUE (folder().getChildFile ("Ab.grph").replaceWithText ("damaged"));
    ASSERT_TRUE (folder().getChildFile ("Pads/C.grph").copyFileTo (folder().getChildFile ("C.grph")));
    // From A at 1 the step lands on the damaged Ab at 2: the index moves on, but the curve keeps
    // A's peak at 0.2. The two files named C, at 4 and 0, must be told apart by index, or the last
    // step would stall.
    expectStep (next, 2, 0.2f);
    expectStep (next, 3, 0.3f);
    expectStep (next, 4, 0.1f);
    expectStep (next, 0, 0.1f);
}

TEST_F (GraphPanel, ACancelledOrFailedSaveChangesNothing)
{
    saveThreePresets();
    auto& menu = dynamic_cast<juce::ComboBox&> (control ("GRPH.PRST.ID.LST"));
    const auto listed = listMenu (menu);
    const auto before = rig.allValues();

    saveAs ({});
    EXPECT_EQ (rig.context().helpKind, HelpKind::normal);

    // B.grph is a file, so nothing can be created beneath it and the write fails.
    saveAs ("B.grph/under a file");
    EXPECT_EQ (rig.context().helpText, "Warning: could not save the preset.");
    EXPECT_EQ (rig.context().helpKind, HelpKind::warning);

    EXPECT_TRUE (rig.allValues() == before);
    EXPECT_EQ (listMenu (menu), listed);
    EXPECT_EQ (menu.getText(), "A");
}

TEST_F (GraphPanel, DefaultNodesFillTheEmptyCurvesButNeverOneThatIsBeingRestored)
{
    const auto ids = CurveIds::lfo (4);

    Rig other;
    const auto empty = other.state().snapshot();
    // Only curve 4 gets nodes in this rig; the other curves stay empty in the second snapshot too.
    other.draw (ids, peakAt (0.25f));
    other.set (ids.node (0).y, 0.75f);
    const auto drawn = other.state().snapshot();

    // The editor has not yet seen the empty curves when the next restore is half done.
    rig.state().restore (empty);
    // The restore stops as soon as it has set this one value, while curve 4 has fewer than two
    // active nodes.
    Roadblock roadblock (*rig.state().getParameter (ids.node (0).y));
    std::thread host ([&] { rig.state().restore (drawn); });
    roadblock.reached.wait();

    EXPECT_LT (curve (4).countActiveNodes(), 2);
    // Curves look empty at this moment, but filling them now would mix default nodes into the
    // state that is arriving. That curve 0 still has no node after the join shows that the check
    // held back.
    bench.context.checkWatchers();
    // Has to come before the join, or both threads would wait for each other.
    roadblock.opened.signal();
    host.join();
    EXPECT_EQ (curve (0).countActiveNodes(), 0);

    bench.context.checkWatchers();

    for (int index = 0; index < InletDefinitions::lfoCount; ++index)
        EXPECT_TRUE (hasNodes (
            curve (index),
            index != 4 ? flatLine : std::vector<Node> { { 0.0f, 0.75f }, { 0.25f, 0.0f, 0.75f }, { 1.0f, 1.0f } }))
            << index;
}

TEST_F (GraphPanel, ADrawnCurveBoundByItsTileMovesTheAudio)
{
    const auto volume = BindableIds::footerVolume (0);
    BindableSliderComponent knob (bench.context, volume);
    // Right of the panel, which ends at 1078, so that the tile can be dragged across to it.
    knob.setBounds (1090, 100, 100, 130);
    bench.addAndMakeVisible (knob);
    rig.set (volume.value, 0);

    auto& editor = find<BezierGraphComponent> (panel);
    user.click (control ("BGC.SNAP"));
    user.drag (editor, Spot::within (editor, 0.25f, 0.0f));
    user.drag (find<Envelop> (panel, lfo), knob.dropLeft);
    // Pulls the amount up to its limit. With the volume itself at 0, the gain then equals the
    // height of the curve.
    user.drag (knob.dropLeft, Spot (knob.dropLeft).movedBy (0.0f, -1000.0f));

    constexpr auto level = 0.1f;
    rig.prepare();
    rig.render (silence (rig.blockSize));

    // The drawn node gives a rise from 0.5 to 1 at phase 0.25 and a fall back to 0.5 at 1. Phases
    // 0.125 and 0.625 lie midway on the two slopes, hence 0.75 for both.
    for (const auto& [phase, gain] : { std::pair { 0.0, 0.5 }, { 0.125, 0.75 }, { 0.25, 1.0 }, { 0.625, 0.75 } })
    {
        Audio heard;

        // The host stands at that phase until the gain has settled.
        for (int block = 0; block < 40; ++block)
        {
            rig.ppqPosition = phase * rig.context().curveCycle[lfo];
            heard = rig.render (constant (rig.blockSize, level));
        }

        EXPECT_NEAR (heard.getSample (0, rig.blockSize - 1) / level, gain, 0.001) << phase;
    }
}
} // namespace Korvanth::Testing
