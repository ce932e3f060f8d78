#include "product/Outside.h"

#include <gtest/gtest.h>

using namespace Korvanth::Host;
using namespace Korvanth::Testing;

namespace
{
constexpr auto quiet = 0.01f;

/** LFO 1 rises in a straight line, and half its value is a utility's volume, whose gain is twice that up to unity:
    the gain is the LFO's phase. */
juce::MemoryBlock lfoOnVolume (bool isTempoLocked, bool isOneShot, double rate = 0.4)
{
    juce::XmlElement tree ("valuetree");

    const auto set = [&tree] (const juce::String& id, double value)
    {
        auto* entry = tree.createNewChildElement ("PARAM");
        entry->setAttribute ("id", id);
        entry->setAttribute ("value", value);
    };

    for (const auto& [node, level] : { std::pair { "G_0P00_", 0.0 }, { "G_0P01_", 1.0 } })
    {
        set (node + juce::String (".X"), level);
        set (node + juce::String (".Y"), 1.0 - level);
        set (node + juce::String (".ZY"), 0.5);
        set (node + juce::String (".Act"), 1.0);
    }

    set ("G_0BGC.TMPLCK", isTempoLocked ? 1.0 : 0.0);
    set ("G_0BGC.SINGLE", isOneShot ? 1.0 : 0.0);
    set ("G_0BGC.RATE", rate);
    set ("C0_LSTBX.COUNT", 1.0);
    set ("I0_C0_IN.CHCES", 6.0);
    set ("I0_C0_UT.SLCT", 0.0);
    set ("I0_C0_M..S01", 0.0);
    set ("I0_C0_M..S02", 1.0);
    set ("I0_C0_ID.L.S01", 0.0);
    set ("I0_C0_AMT.L.S01", 0.75); // an amount of 0.5

    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (tree, state);
    return state;
}

class Workstation : private juce::AudioPlayHead
{
public:
    explicit Workstation (const juce::MemoryBlock& state)
    {
        plugin->setPlayHead (this);
        plugin.restoreState (state);
    }

    void prepare (double newSampleRate, int newBlockSize)
    {
        sampleRate = newSampleRate;
        blockSize = newBlockSize;
        plugin->releaseResources();
        plugin->prepareToPlay (sampleRate, blockSize);
    }

    struct Gains
    {
        float least, greatest, last;
    };

    /** Plays a block of the prepared size. */
    Gains play (bool withNote = false) { return play (blockSize, withNote); }

    Gains play (int samples, bool withNote = false)
    {
        juce::AudioBuffer<float> audio (2, samples);
        juce::MidiBuffer midi;

        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            juce::FloatVectorOperations::fill (audio.getWritePointer (channel), quiet, samples);

        if (withNote)
            midi.addEvent (juce::MidiMessage::noteOn (1, 0, 1.0f), 0);

        position.setIsPlaying (isPlaying);
        position.setBpm (bpm);
        position.setPpqPosition (ppqPosition);
        position.setTimeInSamples (std::llround (ppqPosition * 60.0 / bpm * sampleRate));
        plugin->processBlock (audio, midi);

        if (isPlaying)
            ppqPosition += samples / sampleRate * bpm / 60.0;

        const auto range = audio.findMinMax (0, 0, samples);
        return { range.getStart() / quiet, range.getEnd() / quiet, audio.getSample (0, samples - 1) / quiet };
    }

    /** Reaches the plug-in with the next block. */
    void set (const juce::String& parameterName, float value)
    {
        for (auto* parameter : plugin->getParameters())
            if (parameter->getName (100) == parameterName)
                parameter->setValue (value);
    }

    LoadedPlugin plugin;
    double bpm = 120.0;
    double ppqPosition = 0.0;
    bool isPlaying = true;

private:
    juce::Optional<PositionInfo> getPosition() const override { return position; }

    PositionInfo position;
    double sampleRate = 0.0;
    int blockSize = 0;
};
} // namespace

TEST (Module, KeepsEachLfosRetriggerWhenTheHostPreparesAgain)
{
    // In quarter notes, at the rate's default of 0.4.
    constexpr double retriggeredAt = 2.13, lockedCycle = 4.0;
    const auto freeCycle = 1.0 / (0.05 + 4.95 * std::pow (0.4, 4.0)) + 0.0125;
    constexpr auto heldPhase = 0.9999;

    const struct
    {
        const char* name;
        bool isTempoLocked, isOneShot;
        double preparedAt, phase;
    } cases[] {
        { "free", false, false, 6.4, (6.4 - retriggeredAt) / freeCycle },
        { "locked, within the cycle from its retrigger", true, false, 4.4, (4.4 - retriggeredAt) / lockedCycle },
        { "free one-shot", false, true, 6.4, (6.4 - retriggeredAt) / freeCycle },
        { "locked one-shot", true, true, 4.4, (4.4 - retriggeredAt) / lockedCycle },
        { "free one-shot, finished", false, true, 9.0, heldPhase },
        { "locked one-shot, finished", true, true, 7.0, heldPhase },
    };

    const struct
    {
        const char* name;
        double sampleRate;
        int blockSize;
        bool restsFirst;
    } preparations[] {
        { "at the same rate", 48000.0, 512, false },
        { "at another rate and block size", 44100.0, 256, false },
        { "at another rate, with a block at rest before playing", 44100.0, 256, true },
    };

    for (const auto& [name, isTempoLocked, isOneShot, preparedAt, phase] : cases)
    {
        for (const auto& [preparation, sampleRate, blockSize, restsFirst] : preparations)
        {
            SCOPED_TRACE (juce::String (name) + ", prepared again " + preparation);
            Workstation host (lfoOnVolume (isTempoLocked, isOneShot));
            host.prepare (48000.0, 512);
            host.play();

            host.ppqPosition = retriggeredAt;
            host.play (true);

            while (host.ppqPosition < preparedAt)
                host.play();

            host.prepare (sampleRate, blockSize);
            host.ppqPosition = preparedAt;

            if (restsFirst)
            {
                const juce::ScopedValueSetter stopped (host.isPlaying, false);
                host.play();
            }

            const auto gain = host.play();
            EXPECT_NEAR (gain.least, phase, 1.0e-3);
            EXPECT_NEAR (gain.greatest, phase, 1.0e-3);
        }
    }
}
