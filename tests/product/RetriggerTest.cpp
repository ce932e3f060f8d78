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

TEST (Module, EndsAnLfosCycleInBlocksOfAnySize)
{
    // In quarter notes, at a tempo at which the longest cycle lasts four seconds.
    constexpr double tempo = 480.0, startedBefore = 2.0, retriggeredAfter = 2.13, playedOn = 4.0;
    constexpr auto heldPhase = 0.9999;

    // The curve's follower carries up to half a percent of a jump on into the next block.
    constexpr auto tolerance = 0.01;

    const auto freeCycle = [] (double rate) { return 1.0 / (0.05 + 4.95 * std::pow (rate, 4.0)) + 0.0125; };

    const struct
    {
        bool isTempoLocked;
        double rate, cycle;
    } lfos[] {
        { true, 0.0, 32.0 },
        { true, 0.4, 4.0 },
        { true, 0.6, 1.0 },
        { true, 0.8, 0.25 },
        { true, 1.0, 0.0625 },
        { false, 0.0, freeCycle (0.0) },
        { false, 0.5, freeCycle (0.5) },
        { false, 1.0, freeCycle (1.0) },
    };

    // In this order after each restore: the first plays from the host's grid, and the last is no one-shot.
    const struct
    {
        const char* name;
        bool isOneShot, isRetriggered;
    } kinds[] { { "one-shot", true, false }, { "retriggered one-shot", true, true }, { "retriggered", false, true } };

    constexpr int longestBlock = 4096, varying = 0, seed = 20260521;
    SCOPED_TRACE ("seed " + std::to_string (seed));

    /** The phase of a position in cycles from an origin; none near the end of a cycle, where rounding tells 1 from 0,
        but for the origin itself. */
    const auto phaseOf = [] (double position, double origin, double cycle) -> std::optional<double>
    {
        const auto cycles = (position - origin) / cycle;

        if (const auto phase = cycles - std::floor (cycles); cycles == 0.0 || (phase > 1.0e-4 && phase < 1.0 - 1.0e-4))
            return phase;

        return std::nullopt;
    };

    Workstation host (lfoOnVolume (true, true));
    host.bpm = tempo;

    for (const auto sampleRate : { 44100.0, 48000.0 })
    {
        // The volume glides to a new value in 5 ms, and after a jump the follower hands it a few slightly different.
        const auto settlingTime = static_cast<int> (std::ceil (0.01 * sampleRate)); // samples

        for (const auto blockSize : { 64, 512, 2048, longestBlock, varying })
        {
            juce::Random random (seed);
            host.prepare (sampleRate, blockSize == varying ? longestBlock : blockSize);

            for (const auto& [isTempoLocked, rate, cycle] : lfos)
            {
                // A restore while the host is stopped brings a new patch, whose LFOs have not been retriggered.
                host.isPlaying = false;
                host.play();
                host.isPlaying = true;
                host.plugin.restoreState (lfoOnVolume (isTempoLocked, true, rate));

                for (const auto& [kind, isOneShot, isRetriggered] : kinds)
                {
                    SCOPED_TRACE (juce::String (isTempoLocked ? "locked " : "free ") + kind + ", a cycle of "
                                  + juce::String (cycle) + " quarter notes, blocks of "
                                  + (blockSize == varying ? juce::String ("varying size") : juce::String (blockSize))
                                  + " at " + juce::String (sampleRate) + " Hz");

                    // A looping LFO moves on in every block, and the volume never settles in blocks that short.
                    if (! isOneShot && blockSize != varying && blockSize < settlingTime)
                        continue;

                    if (! isOneShot)
                        host.set ("LFO 1 oneshot mode", 0.0f);

                    host.ppqPosition = isRetriggered ? retriggeredAfter : std::max (0.0, cycle - startedBefore);
                    std::optional<double> origin, lastAt, lastValue, heard;
                    int heardFor = 0; // samples

                    if (! isRetriggered)
                        origin = 0.0;

                    for (int block = 0; ! origin.has_value() || host.ppqPosition < *origin + cycle + playedOn; ++block)
                    {
                        const auto at = host.ppqPosition;
                        const auto samples =
                            blockSize == varying ? random.nextInt ({ 1, longestBlock + 1 }) : blockSize;
                        const auto withNote = isRetriggered && block == 1;

                        if (withNote)
                            origin = at;

                        // What the LFO gives in this block: after the cycle from its origin, a one-shot holds, a locked
                        // LFO is back on the host's grid from the block after the one that ended the cycle, and a free
                        // one plays on. The blocks about the end of the cycle may go either way, and are not read.
                        std::optional<double> value;

                        if (origin.has_value())
                        {
                            const auto end = *origin + cycle;

                            if (at < *origin + 0.98 * cycle)
                                value = phaseOf (at, *origin, cycle);
                            else if (isOneShot && at >= end)
                                value = heldPhase;
                            else if (! isOneShot && ! isTempoLocked)
                                value = phaseOf (at, *origin, cycle);
                            else if (! isOneShot && lastAt >= end)
                                value = phaseOf (at, 0.0, cycle);
                        }

                        // It is heard in the next block, or at once in a new patch.
                        const auto nowHeard = block == 0 ? value : lastValue;
                        heardFor = nowHeard.has_value() && nowHeard == heard ? heardFor + samples : samples;
                        heard = nowHeard;

                        const auto gain = host.play (samples, withNote);

                        if (heard.has_value() && heardFor >= settlingTime)
                        {
                            EXPECT_NEAR (gain.last, *heard, tolerance) << "at " << at << " quarter notes";
                        }

                        lastAt = at;
                        lastValue = value;
                    }
                }
            }
        }
    }
}

TEST (Module, EndsNoOneShotWhenTheHostJumpsOverItsEnd)
{
    // A cycle of a quarter of a quarter note, in blocks far shorter than the host prepared for.
    constexpr double cycle = 0.25, jumpedTo = 0.4;
    constexpr int blockSize = 512;

    Workstation host (lfoOnVolume (true, true, 0.8));
    host.prepare (48000.0, 4096);

    while (host.ppqPosition < 0.1)
        host.play (blockSize);

    // The block after the jump is heard in the one after it.
    host.ppqPosition = jumpedTo;
    host.play (blockSize);
    EXPECT_NEAR (host.play (blockSize).last, std::fmod (jumpedTo, cycle) / cycle, 0.01);
}
