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
    constexpr auto endPhase = 0.9875, heldPhase = 0.9999;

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

                        // What the LFO gives in this block, which starts where the last one ended: after the block
                        // that reaches the end of the cycle from its origin, or that starts within its last 1.25 %, a
                        // one-shot holds, a locked LFO is back on the host's grid, and a free one plays on. A one-shot
                        // holds already in a block that starts there.
                        std::optional<double> value;

                        if (origin.has_value())
                        {
                            const auto lastStretch = *origin + endPhase * cycle;
                            const auto phase = phaseOf (at, *origin, cycle);

                            if (at >= *origin + cycle || lastAt >= lastStretch)
                                value = isOneShot ? heldPhase : isTempoLocked ? phaseOf (at, 0.0, cycle) : phase;
                            else
                                value = isOneShot && at >= lastStretch ? heldPhase : phase;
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

TEST (Module, EndsAnLfosCycleInTheBlockThatReachesItsEnd)
{
    // In samples, at 48 kHz and 120 beats per minute, with LFO 1 locked to a bar of four quarter notes.
    constexpr double sampleRate = 48000.0, endPhase = 0.9875, heldPhase = 0.9999;
    constexpr juce::int64 quarterNote = 24000, cycle = 4 * quarterNote;

    enum class Host
    {
        playsOn,
        loopsABar,
        preparesAgain,
        restores,
        standsStill,
        jumps
    };

    const struct
    {
        const char* name;
        bool isOneShot;
        Host host;
        std::initializer_list<int> blockSizes;
    } cases[] {
        { "a locked LFO retriggered off the grid", false, Host::playsOn, { 1000, 2048, 4096 } },
        { "a one-shot in a loop of one bar", true, Host::loopsABar, { 512, 1024, 2048, 4096, 8192 } },
        { "a one-shot prepared again", true, Host::preparesAgain, { 2048 } },
        { "a one-shot restored while the host plays", true, Host::restores, { 2048 } },
        { "a one-shot while the host stands still before its end", true, Host::standsStill, { 2048 } },
        { "a one-shot that the host jumps on in", true, Host::jumps, { 512, 2048 } },
    };

    // The note comes in the first block from 1.4 quarter notes on. The host stops, prepares or restores before a block
    // about the one that ends the first cycle, plays the bar thrice, or jumps from the first quarter note into the
    // middle of the second bar.
    constexpr int none = std::numeric_limits<int>::min(), stoppedBlocks = 3;
    constexpr juce::int64 retriggeredAfter = 33600, jumpedFrom = quarterNote, jumpedTo = 6 * quarterNote,
                          playedUntil = 10 * quarterNote, loopPasses = 3;

    for (const auto& [name, isOneShot, hostMove, blockSizes] : cases)
    {
        for (const auto blockSize : blockSizes)
        {
            const auto isInterrupted = hostMove == Host::preparesAgain || hostMove == Host::restores;
            const auto endingBlock = static_cast<int> ((cycle - 1) / blockSize); // of the first cycle, played on

            for (const auto interrupted : isInterrupted ? std::vector { -2, -1, 0, 1 } : std::vector { none })
            {
                SCOPED_TRACE (juce::String (name) + " in blocks of " + juce::String (blockSize)
                              + (isInterrupted ? ", before block " + juce::String (interrupted) + " from the end"
                                               : juce::String()));

                const auto state = lfoOnVolume (true, isOneShot);
                Workstation host (state);
                host.prepare (sampleRate, blockSize);

                // What the LFO gives in a block: its phase from its origin, and after the block whose span reaches
                // the end of the cycle that it starts in, or that starts within its last 1.25 %, a one-shot holds and
                // a retriggered LFO is on the grid. A one-shot holds already in a block that starts there.
                juce::int64 origin = 0, at = 0;
                bool hasEnded = false, isRetriggered = false;
                std::optional<double> lastValue;
                int passes = 0;

                for (int block = 0; at < playedUntil && passes < loopPasses; ++block)
                {
                    const auto loopEnd = hostMove == Host::loopsABar ? cycle : playedUntil;
                    const auto samples = static_cast<int> (std::min<juce::int64> (blockSize, loopEnd - at));
                    const auto withNote = ! isOneShot && ! isRetriggered && at >= retriggeredAfter;
                    const auto isStill =
                        hostMove == Host::standsStill && block >= endingBlock && block < endingBlock + stoppedBlocks;
                    const auto length = isStill ? 0 : samples; // in samples of the host's transport
                    auto isNewPatch = block == 0;

                    if (withNote)
                    {
                        origin = at;
                        isRetriggered = true;
                        hasEnded = false;
                    }

                    if (block == endingBlock + interrupted)
                    {
                        if (hostMove == Host::preparesAgain)
                            host.prepare (sampleRate, blockSize);
                        else
                            host.plugin.restoreState (state);

                        isNewPatch = hostMove == Host::preparesAgain;
                    }

                    const auto cycles = static_cast<double> (at - origin) / static_cast<double> (cycle);
                    const auto phase = cycles - std::floor (cycles);
                    double value = phase;

                    if (isOneShot && (hasEnded || phase >= endPhase))
                        value = heldPhase;
                    else if (! isOneShot && hasEnded)
                        value = static_cast<double> (at % cycle) / static_cast<double> (cycle);

                    const auto cycleEnd = origin + (static_cast<juce::int64> (std::floor (cycles)) + 1) * cycle;
                    hasEnded = hasEnded || phase >= endPhase || at + length >= cycleEnd;

                    // It is heard in the next block, or at once in a new patch. A host that stands still hears its
                    // input.
                    const auto heard = isNewPatch ? value : lastValue.value_or (value);
                    const auto ppq = static_cast<double> (at) / quarterNote;
                    host.ppqPosition = ppq;
                    host.isPlaying = ! isStill;

                    if (const auto gain = host.play (samples, withNote); ! isStill)
                    {
                        EXPECT_NEAR (gain.last, heard, 0.01)
                            << "in block " << block << ", at " << ppq << " quarter notes";
                    }

                    lastValue = value;
                    at += length;

                    if (hostMove == Host::loopsABar && at == loopEnd)
                    {
                        at = 0;
                        ++passes;
                    }

                    if (hostMove == Host::jumps && at >= jumpedFrom && at < jumpedTo)
                        at = jumpedTo;
                }
            }
        }
    }
}

TEST (Module, PlaysALockedOneShotOnceAndEndsNoCycleEarlyFarIntoASong)
{
    static constexpr double endPhase = 0.9875, heldPhase = 0.9999, tolerance = 0.01;

    // A locked LFO's rate, and its cycle in quarter notes, at 120 beats per minute.
    const struct Lfo
    {
        double rate, cycle;
    } sixtyFourth { 1.0, 0.0625 }, thirtySecond { 0.9, 0.125 }, sixteenth { 0.8, 0.25 }, eighth { 0.7, 0.5 };

    enum class Kind
    {
        oneShot,
        retriggeredOneShot,
        retriggeredLoop
    };

    // Far into a song a float's steps are longer than a cycle's last stretch. From starts such as these a one-shot has
    // been seen to play again, or to hold early.
    const struct
    {
        double start;
        Lfo lfo;
        int blockSize;
    } cases[] {
        { 100000.01875, sixtyFourth, 512 }, { 100000.0, sixtyFourth, 512 },   { 50000.01875, sixtyFourth, 512 },
        { 33000.01875, sixtyFourth, 512 },  { 100000.0, thirtySecond, 512 },  { 100000.075, sixteenth, 4096 },
        { 16384.01875, sixtyFourth, 512 },  { 100000.062, sixtyFourth, 512 },
    };

    Workstation host (lfoOnVolume (true, true));

    /** Plays an LFO from a start for two cycles, and checks what is heard against what its cycle's end gives. */
    const auto check = [&host] (double sampleRate, double start, Lfo lfo, int blockSize, Kind kind)
    {
        const auto isOneShot = kind != Kind::retriggeredLoop, isRetriggered = kind != Kind::oneShot;
        SCOPED_TRACE (juce::String (isOneShot ? "a one-shot" : "a loop") + (isRetriggered ? " retriggered" : "")
                      + " of " + juce::String (lfo.cycle) + " quarter notes from " + juce::String (start, 6)
                      + " in blocks of " + juce::String (blockSize) + " at " + juce::String (sampleRate) + " Hz");

        // A restore while the host is stopped brings a new patch, which is heard at once.
        host.prepare (sampleRate, blockSize);
        host.isPlaying = false;
        host.play();
        host.isPlaying = true;
        host.plugin.restoreState (lfoOnVolume (true, isOneShot, lfo.rate));
        host.ppqPosition = start;

        const auto sampleLength = host.bpm / 60.0 / sampleRate; // in quarter notes
        const auto origin = isRetriggered ? start : 0.0;

        // The LFO plays the phase of its start as a float, which far into a song rounds by many samples.
        const auto playedPhase = [&lfo] (double at, double from)
        {
            const auto cycle = static_cast<float> (lfo.cycle);
            return static_cast<double> (std::fmod (static_cast<float> (at) - static_cast<float> (from), cycle) / cycle);
        };

        // A block ends the cycle that it starts in if it starts in its last 1.25 %, if its float position has come
        // round to the end already, or if it reaches the end (a host that loops cuts its block there to a sample).
        // From the next block a one-shot holds and a loop is back on the host's grid; a one-shot holds already in a
        // block that starts at the end.
        std::vector<double> heard, expected;
        double lastValue = 0.0;
        bool hasEnded = false;

        for (int block = 0; host.ppqPosition < start + 2.0 * lfo.cycle + 2.0 * blockSize * sampleLength; ++block)
        {
            const auto at = host.ppqPosition;
            const auto cycles = (at - origin) / lfo.cycle;
            const auto cycleEnd = (std::floor (cycles) + 1.0) * lfo.cycle; // from the origin
            const auto startsAtEnd = cycles - std::floor (cycles) >= endPhase
                                     || static_cast<float> (at) - static_cast<float> (origin) >= cycleEnd;

            auto value = playedPhase (at, origin);

            if (hasEnded)
                value = isOneShot ? heldPhase : playedPhase (at, 0.0);
            else if (isOneShot && startsAtEnd)
                value = heldPhase;

            hasEnded = hasEnded || startsAtEnd || at - origin + blockSize * sampleLength >= cycleEnd - sampleLength;

            heard.push_back (host.play (isRetriggered && block == 0).last);
            expected.push_back (block == 0 ? value : lastValue);
            lastValue = value;
        }

        auto largest = 0.0;
        size_t worst = 0;

        for (size_t i = 0; i < heard.size(); ++i)
            if (const auto difference = std::abs (heard[i] - expected[i]); difference > largest)
                std::tie (largest, worst) = std::tuple (difference, i);

        EXPECT_LT (largest, tolerance) << "heard " << heard[worst] << " for " << expected[worst] << " in block "
                                       << worst;

        if (! isOneShot)
            return;

        // How many cycles a one-shot plays, and from which sample it holds.
        const auto cyclesIn = [] (const std::vector<double>& values)
        {
            int cycles = 1;

            for (size_t i = 1; i < values.size(); ++i)
                cycles += values[i] < values[i - 1] - tolerance ? 1 : 0;

            return cycles;
        };

        const auto holdsFrom = [blockSize] (const std::vector<double>& values)
        {
            auto block = values.size();

            while (block > 0 && std::abs (values[block - 1] - heldPhase) < tolerance)
                --block;

            return block * static_cast<size_t> (blockSize);
        };

        EXPECT_EQ (cyclesIn (heard), 1);
        EXPECT_EQ (holdsFrom (heard), holdsFrom (expected)) << "samples from the start";
    };

    for (const auto& [start, lfo, blockSize] : cases)
        check (48000.0, start, lfo, blockSize, Kind::oneShot);

    const struct
    {
        double sampleRate, start;
    } songPoints[] { { 44100.0, 16384.01875 },
                     { 48000.0, 33000.0425 },
                     { 44100.0, 65536.3 },
                     { 48000.0, 100000.075 },
                     { 44100.0, 199999.9 } };

    for (const auto& [sampleRate, start] : songPoints)
        for (const auto lfo : { sixtyFourth, thirtySecond, sixteenth, eighth })
            for (const auto blockSize : { 512, 1000, 4096 })
                for (const auto kind : { Kind::oneShot, Kind::retriggeredOneShot, Kind::retriggeredLoop })
                    check (sampleRate, start, lfo, blockSize, kind);
}
