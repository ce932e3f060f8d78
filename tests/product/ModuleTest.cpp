/*
 * Checks the built plug-in from outside, as a host sees it. Each test either loads its own
 * LoadedPlugin, so that no state passes from one to the next, or inspects the files of the bundle.
 * Most expectations are exact, so a change to a name, the version, the parameters or the exports
 * has to be made here too. The last two tests go further: one renders audio through a Track, the
 * other compares saved states.
 */
#include "host/Track.h"
#include "product/Outside.h"

#include <gmock/gmock.h>

using namespace Korvanth::Host;
using namespace Korvanth::Testing;

TEST (Module, IntroducesItselfAsAStereoEffectWithAMidiInput)
{
    const LoadedPlugin plugin;
    const auto description = plugin->getPluginDescription();

    EXPECT_EQ (description.name, "Vellicor");
    EXPECT_EQ (description.manufacturerName, "Ruvel");
    EXPECT_EQ (description.version, "1.1.5");
    EXPECT_EQ (description.category, "Fx");

    for (const auto& [isInput, name] : { std::pair { true, "Input" }, { false, "Output" } })
    {
        ASSERT_EQ (plugin->getBusCount (isInput), 1) << name;
        EXPECT_EQ (plugin->getBus (isInput, 0)->getName(), name);
        EXPECT_TRUE (plugin->getChannelLayoutOfBus (isInput, 0) == juce::AudioChannelSet::stereo()) << name;
    }

    EXPECT_TRUE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());
    EXPECT_TRUE (plugin->hasEditor());
    EXPECT_EQ (plugin->getLatencySamples(), 0);

    // The wrapper adds its bypass switch, and nothing for MIDI controllers.
    EXPECT_NE (plugin->getBypassParameter(), nullptr);
    EXPECT_EQ (plugin->getParameters().size(), 13364 + 1);
}

// Projects find their plug-in by this ID, which ends in the codes "Ruvl" and "Vlcr".
TEST (Module, KeepsItsClassId)
{
    const auto manifest = LoadedPlugin::bundle().getChildFile ("Contents/Resources/moduleinfo.json");
    EXPECT_TRUE (manifest.loadFileAsString().contains ("ABCDEF019182FAEB"
                                                       "5275766C"
                                                       "566C6372"));
}

TEST (Module, RefusesEveryLayoutButStereo)
{
    using Channels = juce::AudioChannelSet;
    const std::array sets { Channels::mono(), Channels::stereo(), Channels::create5point1() };
    const LoadedPlugin plugin;

    // Of the nine pairings only stereo to stereo may be accepted; mono to stereo, for one, must be
    // refused.
    for (const auto& input : sets)
        for (const auto& output : sets)
            EXPECT_EQ (plugin->checkBusesLayoutSupported ({ { input }, { output } }),
                       input == Channels::stereo() && output == Channels::stereo())
                << input.getDescription() << " to " << output.getDescription();
}

TEST (Module, ExportsOnlyTheEntryPoints)
{
    const auto library = LoadedPlugin::bundle().findChildFiles (juce::File::findFiles, true, "*.so")[0];
    const auto symbols =
        runProgram ({ "nm", "--dynamic", "--defined-only", "--just-symbols", library.getFullPathName() });

    // The whole output has to match, so one more exported symbol fails the test, and so does a
    // warning from nm, since runProgram merges the error stream. The order is that of nm, which
    // sorts by name.
    EXPECT_EQ (symbols.output, "GetPluginFactory\nModuleEntry\nModuleExit\n");
}

TEST (Module, FollowsAParameterThatTheHostSets)
{
    constexpr auto level = 0.1f;
    juce::AudioBuffer<float> audio (2, 24000);

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        juce::FloatVectorOperations::fill (audio.getWritePointer (channel), level, audio.getNumSamples());

    LoadedPlugin plugin;
    // The source keeps a copy of the samples, since the blocks below are rendered into this same
    // buffer.
    Track track (plugin, { std::make_unique<juce::MemoryAudioSource> (audio, true), 48000.0 }, 120.0);
    track.prepareToPlay (Track::defaultBlockSize, 48000.0);

    auto& volume = *plugin->getParameters().getFirst();
    ASSERT_EQ (volume.getName (100), "Master Volume");

    for (const auto decibels : { 0.0f, -20.0f })
    {
        // The host's value runs from 0 to 1 over -64 to 24 dB: 0 dB is 64 / 88, about 0.727, and
        // -20 dB is 44 / 88 = 0.5. The constant input of 0.1 should then come out as 0.1 and 0.01.
        volume.setValue (juce::jmap (decibels, -64.0f, 24.0f, 0.0f, 1.0f));

        // The volume glides by one step a block.
        for (int block = 0; block < 300; ++block)
            track.getNextAudioBlock ({ &audio, 0, Track::defaultBlockSize });

        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            EXPECT_NEAR (audio.getSample (channel, 0), level * juce::Decibels::decibelsToGain (decibels), 1.0e-4f);
    }
}

// The patch is kept by hand, and the plug-in would pass over a mistyped ID or a value out of range without a word.
TEST (Module, TakesEveryValueOfTheDemonstrationPatch)
{
    LoadedPlugin plugin;
    const auto defaults = treeOf (plugin.saveState());
    plugin.loadDemoPatch();
    const auto loaded = treeOf (plugin.saveState());

    const auto patch = juce::ValueTree::fromXml (projectFile ("tools/host/Demo.rvl").loadFileAsString());
    // Without an entry, as from a file that does not parse, the loop below would check nothing and
    // pass.
    ASSERT_GT (patch.getNumChildren(), 0);

    for (const auto& entry : patch)
    {
        SCOPED_TRACE (entry["id"].toString());
        // A mistyped ID is missing from the defaults; a value that was not taken up shows as a
        // difference in the state saved after loading.
        EXPECT_TRUE (defaults.getChildWithProperty ("id", entry["id"]).isValid());
        EXPECT_NEAR (loaded.getChildWithProperty ("id", entry["id"])["value"], entry["value"], 1.0e-5);
    }
}
