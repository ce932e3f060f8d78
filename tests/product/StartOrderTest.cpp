/*
 * Renders the plug-in with up to twenty effects at a time and expects identical samples whatever
 * the order of restoring and preparing. The effects are listed, cut into groups and written as
 * saved states, which a Workstation loads and plays with seeded noise while acting as the play
 * head. For each group a new instance gives the reference; a second one, kept through the loop,
 * has to match it despite what earlier groups left behind.
 */
#include "product/Outside.h"

#include <gtest/gtest.h>

#include <span>

using namespace Korvanth::Host;
using namespace Korvanth::Testing;

namespace
{
constexpr double sampleRate = 48000.0;
// Twenty slots per patch: the 129 effects make six full groups and a last one of nine.
constexpr int blockSize = 512, slotsPerChain = 10, slotCount = 2 * slotsPerChain;

struct Effect
{
    int kind;
    const char* selector;
    int variant;
};

/** All but the reverbs and the decimators II and III. The delay's flutter begins later than these renders end. */
std::vector<Effect> effectsThatAreNotRandom()
{
    std::vector<Effect> effects;

    // Here the third number is a count of variants, so the first row yields variants 0 to 44.
    for (const auto& [kind, selector, variantCount] : { Effect { 0, "FLT.SLCT", 45 },
                                                        { 1, "FLNG.SLCT", 34 },
                                                        { 2, "SAT.SLCT", 9 },
                                                        { 3, "BIT.SLCT", 10 },
                                                        { 4, "TM.SLCT", 25 },
                                                        { 6, "UT.SLCT", 6 } })
        for (int variant = 0; variant < variantCount; ++variant)
            effects.push_back ({ kind, selector, variant });

    return effects;
}

/** Both chains heard, every slot half wet, with an LFO on a slider and a macro on a button. */
juce::MemoryBlock stateWith (std::span<const Effect> effects)
{
    juce::XmlElement tree ("valuetree");

    const auto set = [&tree] (const juce::String& id, double value)
    {
        auto* entry = tree.createNewChildElement ("PARAM");
        entry->setAttribute ("id", id);
        entry->setAttribute ("value", value);
    };

    set ("A.HDR.VLM", -6.0);
    set ("UCUIDA.FTR.M", 0.5);
    set ("G_0P00_.X", 0.0);
    set ("G_0P00_.Act", 1.0);
    set ("G_0P01_.Y", 0.0);
    set ("G_0P01_.Act", 1.0);
    set ("FC0_IN.FTR.V.ID.L", 0.0);
    set ("FC0_IN.FTR.V.AMT.L", 0.2);

    for (int i = 0; const auto& [kind, selector, variant] : effects)
    {
        // Effect 13 becomes slot I3_C1_. More than twenty effects would give ids of a third chain.
        const auto chain = "C" + juce::String (i / slotsPerChain) + "_";
        const auto slot = "I" + juce::String (i % slotsPerChain) + "_" + chain;

        // The count is written anew for each slot, rising to 10 in a full chain, so the last entry
        // holds the total. This line also advances i, so chain and slot must be worked out above
        // it.
        set (chain + "LSTBX.COUNT", i++ % slotsPerChain + 1);
        set (slot + "IN.CHCES", kind);
        set (slot + selector, variant);
        set (slot + "M..S01", 0.15);
        set (slot + "M..S05", 0.4);
        set (slot + "M..S06", 0.5);
        set (slot + "ID.L.S02", 0.0);
        set (slot + "AMT.L.S02", 0.7);
        set (slot + "ID.L.B01", 12.0);
    }

    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (tree, state);
    return state;
}

class Workstation : private juce::AudioPlayHead
{
public:
    // The plug-in keeps a pointer to this object, so a Workstation has to stay where it was built.
    Workstation() { plugin->setPlayHead (this); }

    void prepare()
    {
        plugin->releaseResources();
        plugin->prepareToPlay (sampleRate, blockSize);
    }

    /** Sends the same noise each time, from the second beat on. */
    juce::AudioBuffer<float> render (int blocks, bool isPlaying = true)
    {
        juce::AudioBuffer<float> audio (2, blocks * blockSize);
        juce::Random random (1);
        juce::MidiBuffer noMidi;

        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            for (int i = 0; i < audio.getNumSamples(); ++i)
                audio.setSample (channel, i, random.nextFloat() - 0.5f);

        position.setIsPlaying (isPlaying);
        position.setBpm (120.0);

        for (int start = 0; start < audio.getNumSamples(); start += blockSize)
        {
            // At 120 beats per minute two beats pass per second: the second block starts at 1 +
            // 1024 / 48000, about 1.021. While stopped the beat stays at 1, though the sample time
            // still advances.
            position.setPpqPosition (1.0 + (isPlaying ? 2.0 * start / sampleRate : 0.0));
            position.setTimeInSamples (start);
            // This refers to the samples of audio without copying them, so the plug-in's output
            // replaces the noise in place.
            juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), 2, start, blockSize);
            plugin->processBlock (block, noMidi);
        }

        return audio;
    }

    LoadedPlugin plugin;

private:
    juce::Optional<PositionInfo> getPosition() const override { return position; }

    PositionInfo position;
};
} // namespace

TEST (Module, RendersAPatchAlikeWhetherItIsRestoredBeforeOrAfterPreparingOrWhileStopped)
{
    constexpr int blocks = 30;
    const auto effects = effectsThatAreNotRandom();
    Workstation used;

    for (size_t first = 0; first < effects.size(); first += slotCount)
    {
        SCOPED_TRACE (testing::Message() << "from " << effects[first].selector << " " << effects[first].variant);
        const auto state =
            stateWith (std::span (effects).subspan (first, std::min<size_t> (slotCount, effects.size() - first)));

        Workstation fresh;
        fresh.plugin.restoreState (state);
        fresh.prepare();
        const auto expected = fresh.render (blocks);
        // Two silent renders would also be equal, so the reference has to carry a signal.
        ASSERT_GT (expected.getMagnitude (0, blocks * blockSize), 1.0e-4f);

        used.prepare();
        used.plugin.restoreState (state);
        EXPECT_EQ (largestDifference (used.render (blocks), expected), 0.0f);

        // The state is restored between two stopped renders, and the playing render after them
        // must still match a fresh start.
        used.render (2, false);
        used.plugin.restoreState (state);
        used.render (2, false);
        EXPECT_EQ (largestDifference (used.render (blocks), expected), 0.0f);
    }
}
