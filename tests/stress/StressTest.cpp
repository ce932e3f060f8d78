#include "controls/DropBox.h"
#include "support/FullPatch.h"
#include "support/Window.h"

#include <gtest/gtest.h>
#include <thread>

using namespace Korvanth;
using namespace Korvanth::Testing;

namespace
{
template <typename Items>
auto& pick (juce::Random& random, Items&& items)
{
    return items[static_cast<size_t> (random.nextInt (static_cast<int> (std::size (items))))];
}

/** One instance of the plug-in, with a host's audio thread and a host's worker thread busy on it. */
class BusyInstance
{
public:
    explicit BusyInstance (int seed) : random (seed)
    {
        loadFullPatch (rig);
        rig.prepare (44100.0, 256);
        EXPECT_TRUE (rig.processor->getPresetManager().savePreset (
            rig.processor->getPresetManager().getSaveFolder().getChildFile ("Full.rvl")));

        audioThread =
            std::jthread ([this, seed] (const std::stop_token& stop) { play (stop, juce::Random (seed + 1)); });
        workerThread = std::jthread ([this] (const std::stop_token& stop) { saveAndRestore (stop); });
    }

    /** One of the things that a user does. */
    void act()
    {
        if (editor == nullptr)
        {
            editor.reset (rig.processor->createEditorIfNeeded());
            show (*editor, 842, 520);
        }

        switch (random.nextInt (8))
        {
            case 0: editor->setSize (196 * (1 + random.nextInt (6)), 121 * (1 + random.nextInt (6))); break;
            case 1: rig.processor->getPresetManager().loadPreset ("Full"); break;
            case 2: closeWithMenuOpen(); break;
            case 3: closeWithPopUpOpen(); break;
            case 4: user.type (*editor, "ctrl + z"); break;
            default: user.drag (randomSpot(), randomSpot()); break;
        }
    }

    std::atomic<int> blocksPlayed { 0 }, statesRestored { 0 }, badBlocks { 0 };
    int menusOpened = 0, popUpsOpened = 0;

private:
    void play (const std::stop_token& stop, juce::Random automation)
    {
        // Nearly all parameters are nodes; picked by type, the selectors and switches get their turn as well.
        std::map<std::string, std::vector<juce::AudioProcessorParameter*>> byKind;

        for (auto* parameter : rig.processor->getParameters())
            byKind[static_cast<juce::RangedAudioParameter*> (parameter)
                       ->paramID.removeCharacters ("0123456789")
                       .toStdString()]
                .push_back (parameter);

        while (! stop.stop_requested())
        {
            for (const auto& kind : byKind)
                if (automation.nextInt (32) == 0)
                    pick (automation, kind.second)->setValueNotifyingHost (automation.nextFloat());

            auto block = noise (1 + automation.nextInt (400), 0.5f);
            juce::MidiBuffer midi (juce::MidiMessage::noteOn (1, automation.nextInt (16), 1.0f));
            rig.processBlock (block, midi);

            badBlocks += std::isfinite (block.getRMSLevel (0, 0, block.getNumSamples())) ? 0 : 1;
            ++blocksPlayed;
            juce::Thread::sleep (2);
        }
    }

    void saveAndRestore (const std::stop_token& stop)
    {
        juce::MemoryBlock first, latest;
        rig.processor->getStateInformation (first);

        while (! stop.stop_requested())
        {
            rig.processor->getStateInformation (latest);
            const auto& data = ++statesRestored % 2 == 0 ? first : latest;
            rig.processor->setStateInformation (data.getData(), static_cast<int> (data.getSize()));
            juce::Thread::sleep (400);
        }
    }

    Spot randomSpot() { return Spot::within (*editor, random.nextFloat(), 0.08f + 0.87f * random.nextFloat()); }

    void closeWithMenuOpen()
    {
        pick (random, findAll<juce::ComboBox> (*editor))->showPopup();
        menusOpened += juce::Component::getCurrentlyModalComponent() != nullptr ? 1 : 0;
        runMessageLoop (random.nextInt (60));
        editor.reset();
    }

    void closeWithPopUpOpen()
    {
        auto& box = *pick (random, findAll<DropBox> (*editor));
        box.onOpenCurve();
        runMessageLoop (random.nextInt (60));
        popUpsOpened += juce::Component::getCurrentlyModalComponent() != nullptr ? 1 : 0;
        editor.reset();
    }

    Rig rig;
    juce::Random random;
    User user;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::jthread audioThread, workerThread;
};
} // namespace

// Its verdict comes mostly from the sanitizers that it runs under.
TEST (Stress, TwoInstancesBearEverythingAtOnce)
{
    const auto seed = juce::SystemStats::getEnvironmentVariable ("VELLICOR_SEED", "1").getIntValue();
    std::printf ("VELLICOR_SEED=%d\n", seed);

    BusyInstance first (seed), second (seed + 100);

    for (int round = 0; round < 40; ++round)
    {
        for (auto* instance : { &first, &second })
        {
            instance->act();
            runMessageLoop (40);
            juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        }
    }

    for (const auto* instance : { &first, &second })
    {
        EXPECT_EQ (instance->badBlocks, 0);
        EXPECT_GT (instance->blocksPlayed, 0);
        EXPECT_GT (instance->statesRestored, 0);
    }

    EXPECT_GT (first.menusOpened + second.menusOpened, 0);
    EXPECT_GT (first.popUpsOpened + second.popUpsOpened, 0);
    runMessageLoop (100);
}
