/*
 * Checks the constants compiled into the AAX wrapper, then creates a processor through JUCE's
 * factory function and plays two blocks through it. The phase of the first LFO shows whether the
 * processor follows the play head and responds to notes.
 */
#include "support/Rig.h"

#include <gtest/gtest.h>
#include <juce_audio_plugin_client/juce_audio_plugin_client.h>

#include <juce_audio_plugin_client/detail/juce_CreatePluginFilter.h>

using namespace Korvanth;

// The names are those from which JUCE's AAX wrapper writes its description.
TEST (Aax, TheWrapperIsCompiledWithTheWholeDescription)
{
    EXPECT_STREQ (JUCE_STRINGIFY (JucePlugin_AAXIdentifier), "com.Ruvel.Vellicor");
    EXPECT_STREQ (JucePlugin_Manufacturer, "Ruvel");
    EXPECT_STREQ (JucePlugin_Desc, "Vellicor"); // the package's name
    EXPECT_STREQ (JucePlugin_Name, "Vellicor"); // its other name, and that of the MIDI input
    EXPECT_EQ (JucePlugin_VersionCode, 0x10105);
    EXPECT_EQ (JucePlugin_AAXCategory, 0x2000);
    // bigEndianInt puts the first character in the highest byte, so this code is 0x5275766C.
    EXPECT_EQ (juce::uint32 { JucePlugin_AAXManufacturerCode }, juce::ByteOrder::bigEndianInt ("Ruvl"));
    EXPECT_EQ (juce::uint32 { JucePlugin_AAXProductId }, juce::ByteOrder::bigEndianInt ("Vlcr"));
    EXPECT_TRUE (JucePlugin_WantsMidiInput);
    EXPECT_FALSE (JucePlugin_ProducesMidiOutput);
    EXPECT_FALSE (JucePlugin_IsSynth);
    EXPECT_FALSE (JucePlugin_IsMidiEffect);
}

TEST (Aax, TheCreationHookGivesAProcessorThatPlaysAndHearsNotes)
{
    // It reports beat 1 at each call, so time stands still between the two blocks. Declared before
    // the processor that points to it, it also outlives it.
    struct : juce::AudioPlayHead
    {
        juce::Optional<PositionInfo> getPosition() const override
        {
            PositionInfo position;
            position.setIsPlaying (true);
            position.setPpqPosition (1.0);
            return position;
        }
    } secondBeat;

    const auto processor = juce::createPluginFilterOfType (juce::AudioProcessor::wrapperType_AAX);
    ASSERT_EQ (processor->wrapperType, juce::AudioProcessor::wrapperType_AAX);
    EXPECT_TRUE (processor->acceptsMidi());
    EXPECT_FALSE (processor->producesMidi());

    processor->setPlayHead (&secondBeat);
    processor->prepareToPlay (48000.0, 512);

    const auto firstLfoPhaseAfter = [&] (juce::MidiBuffer midi) -> float
    {
        auto block = Testing::sine (512, 440.0, 48000.0, 0.25f);
        processor->processBlock (block, midi);
        EXPECT_NEAR (block.getMagnitude (0, 512), 0.25f, 0.05f);
        // The cast to a reference throws if the factory made some other type, which fails the
        // test.
        return dynamic_cast<TemplateProcessor&> (*processor).getModulationContext().curvePhase[0];
    };

    EXPECT_FLOAT_EQ (firstLfoPhaseAfter ({}), 0.25f); // one beat of its four
    // Position and sine are the same as before; the note at the block's start is what sends the
    // phase back to 0.
    EXPECT_FLOAT_EQ (firstLfoPhaseAfter (juce::MidiBuffer (juce::MidiMessage::noteOn (1, 0, 1.0f))), 0.0f);
}
