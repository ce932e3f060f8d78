/*
 * Gives the tests their ways to the world around them: running programs through a shell, reading
 * and writing WAV files, and looking into saved states. A state goes from its binary form through
 * XML to a tree, from which the parameter values are picked. Failures mostly come back as empty
 * results or an exit code of -1, so callers have to check for these.
 */
#include "product/Outside.h"

#include <gmock/gmock.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <cstdio>
#include <sys/wait.h>

namespace Korvanth::Testing
{
namespace
{
// Within single quotes the shell takes all but the quote itself literally, so a quote closes the
// string, adds an escaped one and opens it again: it's becomes 'it'\''s'.
juce::String quotedForShell (const juce::String& word)
{
    return "'" + word.replace ("'", "'\\''") + "'";
}
} // namespace

// juce::ChildProcess would report a crash as success.
Outcome runProgram (const juce::StringArray& command)
{
    // A bare cd goes to the home folder. With exec the program replaces the shell, so a signal
    // that kills it shows in the status below; a shell in between would turn it into an ordinary
    // exit code.
    juce::String line = "cd && DISPLAY=none exec";

    for (const auto& word : command)
        line << " " << quotedForShell (word);

    auto* pipe = popen ((line + " 2>&1").toRawUTF8(), "r");

    if (pipe == nullptr)
        return {};

    std::string output;

    // The character stays an int until it is compared, so that a byte of 0xff is not taken for
    // EOF. Reading to the end before pclose keeps the program from blocking on a full pipe.
    for (int character = 0; (character = std::fgetc (pipe)) != EOF;)
        output += static_cast<char> (character);

    const auto status = pclose (pipe);

    // In a debug build, JUCE prints its version and its failed assertions. One of those is let pass: on Linux the
    // module has a message thread of its own, and now and then JUCE deletes one of its updaters from the host's.
    auto lines = juce::StringArray::fromLines (output);
    lines.removeString (juce::SystemStats::getJUCEVersion());
    lines.strings.removeIf ([] (const auto& text)
                            { return text.startsWith ("JUCE Assertion failure in juce_AsyncUpdater.cpp"); });

    const auto printed = lines.joinIntoString ("\n");
    // A failed assertion fails the calling test even if the program went on and exited with 0.
    EXPECT_FALSE (printed.contains ("JUCE Assertion failure")) << line << "\n" << printed;
    return { WIFEXITED (status) ? WEXITSTATUS (status) : -1, printed };
}

Outcome runHost (juce::StringArray arguments)
{
    arguments.insert (0, VELLICOR_HOST);
    return runProgram (arguments);
}

juce::File homeFile (const juce::String& name)
{
    // Programs run by runProgram start in the home folder, so they can be given the bare name of
    // such a file.
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (name);
}

juce::File projectFile (const juce::String& path)
{
    return juce::File (VELLICOR_ROOT).getChildFile (path);
}

Recording Recording::read (const juce::File& file)
{
    // The reader owns the stream; the flag has the stream deleted too if no reader can be made.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (new juce::FileInputStream (file), true));

    if (reader == nullptr)
        return {};

    Recording result { { static_cast<int> (reader->numChannels), static_cast<int> (reader->lengthInSamples) },
                       reader->sampleRate };
    reader->read (&result.audio, 0, result.audio.getNumSamples(), 0, true, true);
    return result;
}

void Recording::write (const juce::File& file) const
{
    // At 32 bits JUCE writes floats, so samples beyond full scale are kept. The writer owns the
    // stream and completes the file when it is destroyed.
    const std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        new juce::FileOutputStream (file), sampleRate, static_cast<unsigned> (audio.getNumChannels()), 32, {}, 0));

    writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
}

float largestDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    constexpr auto infinity = std::numeric_limits<float>::infinity();

    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return infinity;

    auto largest = 0.0f;

    for (int channel = 0; channel < a.getNumChannels(); ++channel)
    {
        for (int frame = 0; frame < a.getNumSamples(); ++frame)
        {
            const auto difference = std::abs (a.getSample (channel, frame) - b.getSample (channel, frame));
            // std::max would pass over a NaN, as comparisons with it are false. Once infinite, the
            // result stays so.
            largest = std::isnan (difference) ? infinity : std::max (largest, difference);
        }
    }

    return largest;
}

juce::ValueTree treeOf (const juce::MemoryBlock& state)
{
    const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize()));
    // Data that is no such state gives an invalid tree, which has no children, and so valuesIn
    // returns an empty list.
    return xml != nullptr ? juce::ValueTree::fromXml (*xml) : juce::ValueTree();
}

std::vector<float> valuesIn (const juce::MemoryBlock& state)
{
    std::vector<float> values;

    for (const auto& child : treeOf (state))
        if (child.hasType ("PARAM"))
            values.push_back (child["value"]);

    return values;
}

std::vector<float> allValues (const Host::LoadedPlugin& plugin)
{
    return valuesIn (plugin.saveState());
}

void setAtRandom (Host::LoadedPlugin& plugin, juce::int64 seed)
{
    juce::Random random (seed);
    juce::AudioBuffer<float> block (2, 64);
    juce::MidiBuffer midi;
    plugin->prepareToPlay (48000.0, block.getNumSamples());

    // Only with a block do a host's changes reach the processor, and JUCE's host holds a few thousand for one block.
    constexpr int changesInABlock = 4096;
    const auto& parameters = plugin->getParameters();

    for (int i = 0; i < parameters.size(); ++i)
    {
        parameters[i]->setValue (random.nextFloat());

        // The second condition passes on the remainder: 10,000 parameters would take blocks after
        // 4,096, 8,192 and 10,000.
        if ((i + 1) % changesInABlock == 0 || i + 1 == parameters.size())
        {
            block.clear();
            plugin->processBlock (block, midi);
        }
    }
}
} // namespace Korvanth::Testing
