#include "controls/DropBox.h"
#include "core/Relaxed.h"
#include "support/FullPatch.h"
#include "support/Window.h"

#include <gtest/gtest.h>
#include <random>
#include <thread>

using namespace Korvanth;
using namespace Korvanth::Testing;

namespace
{
constexpr int leastWidth = 196;
constexpr int leastHeight = 121;

template <typename Items>
auto pick (juce::Random& random, const Items& items)
{
    return items.at (static_cast<size_t> (random.nextInt (static_cast<int> (items.size()))));
}

/** The parameters, grouped by their IDs without the digits. Nearly all are nodes, which would crowd out the rest. */
auto parametersByKind (const juce::AudioProcessor& processor)
{
    std::map<std::string, std::vector<juce::AudioProcessorParameter*>> kinds;

    for (auto* parameter : processor.getParameters())
    {
        auto id = static_cast<juce::RangedAudioParameter*> (parameter)->paramID.toStdString();
        std::erase_if (id, [] (char c) { return c >= '0' && c <= '9'; });
        kinds[id].push_back (parameter);
    }

    return kinds;
}

/** One instance of the plug-in, with a host's audio thread and a host's worker thread busy on it.

    The host works in rounds, one beside each thing that the user does: a save and a restore, and meanwhile audio with
    automation of every kind of parameter. It must rest in between, since JUCE's message loop does not return while
    painting is slower than the changes that ask for it, as it is under a sanitizer.
*/
class BusyInstance
{
public:
    /** Three times over the editor is opened, used and closed. The seed decides in which order the ways come. */
    static constexpr size_t deedCount = 9;

    explicit BusyInstance (int seed) : random (seed)
    {
        std::array uses { &BusyInstance::resize, &BusyInstance::loadPreset, &BusyInstance::editAndUndo };
        std::array ends { &BusyInstance::close, &BusyInstance::closeWithMenuOpen, &BusyInstance::closeWithPopUpOpen };
        std::mt19937 order (static_cast<unsigned> (seed));
        std::ranges::shuffle (uses, order);
        std::ranges::shuffle (ends, order);

        for (size_t i = 0; i < uses.size(); ++i)
            deeds.insert (deeds.end(), { &BusyInstance::open, uses[i], ends[i] });

        loadFullPatch (rig);
        rig.prepare (44100.0, 256);
        EXPECT_TRUE (presets.savePreset (presets.getSaveFolder().getChildFile ("Full.rvl")));

        audioThread = std::jthread ([this, seed] (const std::stop_token& stop) { play (stop, seed + 1); });
        workerThread = std::jthread ([this] (const std::stop_token& stop) { saveAndRestore (stop); });
    }

    void act (size_t deed)
    {
        startRound();
        (this->*deeds.at (deed))();
    }

    void waitForHost() const
    {
        do
            runMessageLoop (50);
        while (roundsPlayed < roundsStarted);
    }

private:
    void startRound() { roundsStarted = roundsStarted + 1; }

    /** False if the thread is to end instead. */
    bool waitForRound (const std::stop_token& stop, int roundsDone) const
    {
        while (roundsDone == roundsStarted && ! stop.stop_requested())
            juce::Thread::sleep (5);

        return ! stop.stop_requested();
    }

    void play (const std::stop_token& stop, int seed)
    {
        constexpr int changesPerBlock = 8;
        const auto kinds = parametersByKind (*rig.processor);
        juce::Random automation (seed);

        for (int changes = 0; waitForRound (stop, roundsPlayed);)
        {
            const auto isLastSweep = roundsRestored > roundsPlayed;

            for (const auto& [id, parameters] : kinds)
            {
                pick (automation, parameters)->setValueNotifyingHost (automation.nextFloat());

                if (++changes % changesPerBlock == 0)
                    playBlock (automation);
            }

            if (isLastSweep)
                roundsPlayed = roundsPlayed + 1;
        }
    }

    void playBlock (juce::Random& automation)
    {
        auto block = noise (1 + automation.nextInt (400), 0.5f);
        juce::MidiBuffer midi (juce::MidiMessage::noteOn (1, automation.nextInt (16), 1.0f));
        rig.processBlock (block, midi);

        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            EXPECT_TRUE (std::isfinite (block.getRMSLevel (channel, 0, block.getNumSamples())));

        juce::Thread::sleep (5);
    }

    void saveAndRestore (const std::stop_token& stop)
    {
        juce::MemoryBlock first, latest;
        rig.processor->getStateInformation (first);

        while (waitForRound (stop, roundsRestored))
        {
            const auto isBackToFirst = roundsRestored % 2 != 0;

            if (! isBackToFirst)
                rig.processor->getStateInformation (latest);

            const auto& data = isBackToFirst ? first : latest;
            rig.processor->setStateInformation (data.getData(), static_cast<int> (data.getSize()));
            roundsRestored = roundsRestored + 1;
        }
    }

    void open()
    {
        editor.reset (rig.processor->createEditorIfNeeded());
        show (*editor, 2 * leastWidth, 2 * leastHeight); // small, since painting takes most of the time
    }

    void resize()
    {
        for (const auto scale : { 4, 1, 3 })
            editor->setSize (scale * leastWidth, scale * leastHeight);
    }

    void loadPreset() { EXPECT_TRUE (presets.loadPreset ("Full")); }

    void editAndUndo()
    {
        const auto randomSpot = [this]
        {
            const auto x = random.nextFloat();
            return Spot::within (*editor, x, 0.08f + 0.87f * random.nextFloat());
        };

        for (int drag = 0; drag < 8; ++drag)
        {
            const auto from = randomSpot();
            user.drag (from, randomSpot());
            runMessageLoop (10);
            juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        }

        EXPECT_TRUE (user.type (*editor, "ctrl + l"));
        EXPECT_TRUE (user.type (*editor, "ctrl + z"));
    }

    void close()
    {
        rig.processor->editorBeingDeleted (editor.get());
        editor.reset();
    }

    void closeWithMenuOpen()
    {
        closeWhileOpen ([this] { pick (random, findAll<juce::ComboBox> (*editor))->showPopup(); });
    }

    void closeWithPopUpOpen()
    {
        closeWhileOpen ([this] { pick (random, findAll<DropBox> (*editor))->onOpenCurve(); });
    }

    void closeWhileOpen (const std::function<void()>& popUp)
    {
        const auto isOpen = [] { return juce::Component::getCurrentlyModalComponent() != nullptr; };

        popUp();
        waitForHost();
        startRound();

        // The host may have taken away the control that it belonged to.
        if (! isOpen())
            popUp();

        EXPECT_TRUE (isOpen());
        close();
        EXPECT_FALSE (isOpen());
    }

    std::vector<void (BusyInstance::*)()> deeds;
    Rig rig;
    Service::PresetManager& presets = rig.processor->getPresetManager();
    juce::Random random;
    User user;
    std::unique_ptr<juce::AudioProcessorEditor> editor;

    // Relaxed, since any ordering that the test added between the threads would hide races from the sanitizer.
    Relaxed<int> roundsStarted, roundsRestored, roundsPlayed;

    std::jthread audioThread, workerThread;
};
} // namespace

// Its verdict comes mostly from the sanitizers that it runs under.
TEST (Stress, TwoInstancesBearEverythingAtOnce)
{
    const auto seed = juce::SystemStats::getEnvironmentVariable ("VELLICOR_SEED", "1").getIntValue();
    std::printf ("VELLICOR_SEED=%d\n", seed);
    std::fflush (stdout);

    {
        BusyInstance first (seed), second (seed + 100);

        for (size_t deed = 0; deed < BusyInstance::deedCount; ++deed)
        {
            first.act (deed);
            second.act (deed);
            first.waitForHost();
            second.waitForHost();
        }
    }

    // Whatever was deferred arrives after its instance has gone.
    runMessageLoop (100);
}
