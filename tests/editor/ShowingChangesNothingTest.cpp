/*
 * Guards against an editor that alters parameters merely by showing them. The fixture fills both
 * chains with effects, odd values, bindings and curves, and records all parameters. Each test then
 * opens, draws and resizes the editor or restores a state beneath it, and compares the parameters
 * with that record. The record must be taken after the last intended change and before the message
 * loop lets the editor react.
 */
#include "OpenEditor.h"
#include "slots/ListBoxMasterComponent.h"

namespace Korvanth::Testing
{
namespace
{
struct ShowingChangesNothing : OpenEditor
{
    /** Every kind in chain A and every utility mode in chain B, with all buttons on and every control bound. */
    ShowingChangesNothing()
    {
        for (int slot = 0; const auto kind : allEffectKinds)
            fill ({ 0, slot++ }, kind, 3);

        for (int mode = 0; mode < std::ssize (InletUTILITYDefinitions::modeList); ++mode)
            fill ({ 1, mode }, EffectKind::utility, mode);

        fill ({ 1, 6 }, EffectKind::filter, 0);
        rig.set (SlotAddress { 1, 6 }.minimisedId(), 1);
        before = readAll();
    }

    void fill (SlotAddress slot, EffectKind kind, int variant)
    {
        rig.setEffect (slot, kind, variant);

        // Uneven values, such as 0.323 for the third slider, would show a control that rounds to
        // its own steps and writes the result back.
        for (int i = 0; i < InletDefinitions::slidersPerSlot; ++i)
            setAndBind (BindableIds::slotSlider (slot, i), 0.123f + 0.1f * static_cast<float> (i));

        for (int i = 0; i < InletDefinitions::buttonsPerSlot; ++i)
            setAndBind (BindableIds::slotButton (slot, i), 1.0f);
    }

    void setAndBind (const BindableIds& control, float value)
    {
        rig.set (control.value, value);
        rig.bind (control.sides[BindableIds::left], 3, 0.37f);
        rig.draw (control.sides[BindableIds::left].curve, { { 0.0f, 0.3f }, { 0.4f, 0.9f, 0.8f }, { 1.0f, 0.1f } });
        rig.bind (control.sides[BindableIds::right], InletDefinitions::lfoCount, -0.2f);
    }

    std::map<juce::String, float> readAll()
    {
        std::map<juce::String, float> values;

        for (auto* parameter : rig.processor->getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
                values[ranged->paramID] = rig.get (ranged->paramID);

        return values;
    }

    // Tells whether a parameter belongs to a curve whose first node was inactive in the record. It
    // cuts the id back to the curve's tag, which relies on all node tags being as long as that of
    // node 0. An id that is no node's leads to no recorded entry and gives false.
    bool isNodeOfEmptyCurve (const juce::String& id) const
    {
        const auto curveTag = id.upToLastOccurrenceOf ("_.", true, false).dropLastCharacters (nodeTag (0).length() + 1);
        const auto firstNode = before.find (CurveIds { curveTag }.node (0).active);
        return firstNode != before.end() && firstNode->second == 0.0f;
    }

    // Compares floats exactly, as even a rounding error would be a change. The ids are returned as
    // text so that a failed test names them.
    juce::String changedIds()
    {
        juce::StringArray ids;

        for (const auto& [id, value] : readAll())
            if (value != before.at (id) && ! isNodeOfEmptyCurve (id))
                ids.add (id);

        return ids.joinIntoString (" ");
    }

    void lookAtEverything()
    {
        const auto lists = findAll<ListBoxMasterComponent> (*editor);
        ASSERT_EQ (lists.size(), 2u);
        // The rows are not all there at once: 14 are awaited, over both chains, before anything is
        // drawn.
        ASSERT_TRUE (runMessageLoopUntil ([this] { return findAll<ListBoxItem> (*editor).size() == 14; }));
        runMessageLoop (300);

        // Each list is drawn by itself as well, not only as it appears within the editor.
        for (auto* list : lists)
            picture (find<ListBoxContainer> (*list));

        picture (*editor);
    }

    std::map<juce::String, float> before;
};
} // namespace

TEST_F (ShowingChangesNothing, WhenTheEditorIsOpenedResizedAndClosed)
{
    open();
    lookAtEverything();
    editor->setSize (1372, 847);
    lookAtEverything();

    // Closed with the viewers' restart still to come.
    editor->setSize (588, 363);
    editor.reset();
    // Whatever the closed editor left in the message queue runs now, while its effects can still
    // be seen.
    runMessageLoop (100);

    EXPECT_EQ (changedIds(), "");
}

TEST_F (ShowingChangesNothing, WhenTheOpenEditorFollowsARestoredState)
{
    juce::MemoryBlock saved, blank;
    rig.processor->getStateInformation (saved);
    Rig().processor->getStateInformation (blank);

    rig.processor->setStateInformation (blank.getData(), static_cast<int> (blank.getSize()));
    open();
    rig.processor->setStateInformation (saved.getData(), static_cast<int> (saved.getSize()));
    // Recorded anew, so that only what the editor does in answer counts, and not the restoring
    // itself. No messages may run between the two.
    before = readAll();
    lookAtEverything();

    EXPECT_EQ (changedIds(), "");
}
} // namespace Korvanth::Testing
