#include "product/Outside.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sys/stat.h>

using namespace Korvanth::Testing;

namespace
{
/** A preset that leaves everything at its default: no effects. */
void writeEmptyPreset (const juce::String& name)
{
    ASSERT_TRUE (homeFile (name).replaceWithText ("<valuetree/>"));
}

/** A recording as a WAV file's bytes. */
juce::MemoryBlock bytesOf (const Recording& recording)
{
    const auto file = homeFile ("scratch.wav");
    recording.write (file);

    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    file.deleteFile();
    return bytes;
}

/** Where a chunk of a WAV file starts. */
size_t chunkOf (const juce::MemoryBlock& bytes, std::string_view tag)
{
    const auto* start = static_cast<const char*> (bytes.getData());
    return static_cast<size_t> (std::search (start, start + bytes.getSize(), tag.begin(), tag.end()) - start);
}

/** A short silent mono file whose header claims this rate, which JUCE's writer could not write. */
void writeWav (const juce::String& name, juce::uint32 sampleRate)
{
    auto bytes = bytesOf ({ { 1, 4800 }, 48000.0 });
    const auto format = chunkOf (bytes, "fmt ");
    ASSERT_LT (format, bytes.getSize());

    constexpr int rateField = 12;
    const auto littleEndian = juce::ByteOrder::swapIfBigEndian (sampleRate);
    bytes.copyFrom (&littleEndian, static_cast<int> (format) + rateField, 4);

    ASSERT_TRUE (homeFile (name).replaceWithData (bytes.getData(), bytes.getSize()));
}
} // namespace

TEST (Host, WithoutADisplayRendersTheDemonstrationIntoANewFile)
{
    homeFile ("vellicor-render.wav").replaceWithText ("earlier");
    const auto outcome = runHost ({ "--bpm", "240" });
    const auto result = homeFile ("vellicor-render2.wav");

    EXPECT_EQ (outcome.exitCode, 0);
    EXPECT_EQ (outcome.output, "Rendered " + result.getFullPathName() + "\n");
    EXPECT_EQ (homeFile ("vellicor-render.wav").loadFileAsString(), "earlier");

    writeEmptyPreset ("empty.rvl");
    ASSERT_EQ (runHost ({ "--bpm", "240", "--preset", "empty.rvl", "--out", "dry.wav" }).exitCode, 0);

    const auto wet = Recording::read (result).audio;
    ASSERT_EQ (wet.getNumSamples(), 4 * 48000); // four bars of a second each
    EXPECT_GT (wet.getRMSLevel (0, 0, wet.getNumSamples()), 0.02f);
    EXPECT_LT (wet.getMagnitude (0, wet.getNumSamples()), 1.0f);
    EXPECT_THAT (largestDifference (wet, Recording::read (homeFile ("dry.wav")).audio),
                 testing::AllOf (testing::Gt (0.1f), testing::Lt (2.0f)));
}

TEST (Host, RendersALongMonoFileWholeAndShowsItsProgress)
{
    const juce::String name (u8"Größe 音.wav");
    Recording input { { 1, 31 * 22050 + 7 }, 22050.0 };
    juce::AudioBuffer<float> expected (2, input.audio.getNumSamples());

    for (int frame = 0; frame < input.audio.getNumSamples(); ++frame)
        input.audio.setSample (0, frame, static_cast<float> (0.1 * std::sin (0.05 * frame)));

    for (int channel = 0; channel < expected.getNumChannels(); ++channel)
        expected.copyFrom (channel, 0, input.audio, 0, 0, expected.getNumSamples());

    input.write (homeFile (name));
    writeEmptyPreset ("empty.rvl");
    const auto outcome = runHost ({ "--in", name, "--preset", "empty.rvl", "--out", "out.wav" });
    const auto result = Recording::read (homeFile ("out.wav"));

    EXPECT_EQ (outcome.exitCode, 0);
    EXPECT_TRUE (outcome.output.contains ("Rendering: 50 %")) << outcome.output;
    EXPECT_EQ (result.sampleRate, input.sampleRate);
    EXPECT_LT (largestDifference (result.audio, expected), 1.0e-4f);
}

TEST (Host, RefusesABadCommandLineInOneLineAndTouchesNoOutput)
{
    const struct
    {
        juce::StringArray arguments;
        const char* complaint;
    } cases[] {
        { { "--loud" }, "unknown option \"--loud\"" },
        { { "--in" }, "--in needs a value" },
        { { "--preset", "--bpm", "90" }, "--preset needs a value" },
        { { "--bpm", "0" }, "--bpm needs a number" },
        { { "--bpm", "90x" }, "--bpm needs a number" },
        { { "--bpm", "nan" }, "--bpm needs a number" },
        { { "--in", "missing.wav" }, "missing.wav: no such file" },
        { { "--in", "other.xml" }, "other.xml: cannot be read as WAV audio" },
        { { "--preset", "missing.rvl" }, "missing.rvl: no such file" },
        { { "--preset", "other.xml" }, "other.xml: cannot be read as a preset" },
        { { "--preset", "cut.rvl" }, "cut.rvl: cannot be read as a preset" },
        { { "--screenshot", "missing/editor.png" }, "editor.png: cannot be written" },
        { { "--screenshot", "editor.png" }, "--screenshot needs a display" },
        { { "--in", "./out.wav" }, "out.wav: is read, and so cannot be written" },
        { { "--preset", "out.wav" }, "out.wav: is read, and so cannot be written" },
        { { "--in", "slow.wav" }, "slow.wav: is at 7999 Hz, and only 8 to 384 kHz can be played" },
        { { "--in", "fast.wav" }, "fast.wav: is at 2000000000 Hz" },
        { { "--out", "folder" }, "folder: is no regular file, and is left as it is" },
        { { "--out", "pipe" }, "pipe: is no regular file" },
    };

    homeFile ("other.xml").replaceWithText ("<other/>");
    homeFile ("cut.rvl").replaceWithText ("<valuetree><PARAM id=");
    homeFile ("out.wav").replaceWithText ("earlier");
    writeWav ("slow.wav", 7999);
    writeWav ("fast.wav", 2000000000);
    homeFile ("folder").createDirectory();
    ASSERT_EQ (mkfifo (homeFile ("pipe").getFullPathName().toRawUTF8(), 0600), 0);
    const auto filesBefore = homeFile (".").getNumberOfChildFiles (juce::File::findFiles);

    for (const auto& [arguments, complaint] : cases)
    {
        juce::StringArray all { "--out", "out.wav" };
        all.addArray (arguments);
        const auto outcome = runHost (all);

        SCOPED_TRACE (all.joinIntoString (" ") + " printed: " + outcome.output);
        EXPECT_EQ (outcome.exitCode, 1);
        EXPECT_TRUE (outcome.output.contains (complaint));
        EXPECT_FALSE (outcome.output.trim().containsChar ('\n'));
        EXPECT_EQ (homeFile ("out.wav").loadFileAsString(), "earlier");
        EXPECT_EQ (homeFile (".").getNumberOfChildFiles (juce::File::findFiles), filesBefore);
    }

    EXPECT_TRUE (std::filesystem::is_fifo (homeFile ("pipe").getFullPathName().toStdString()));
    EXPECT_TRUE (homeFile ("folder").isDirectory());
}

TEST (Host, PlaysAStreamedFileForAsLongAsItsAudioLasts)
{
    // A recorder that writes as it goes leaves the lengths at 0xFFFFFFFF: hours of audio, going by them.
    Recording input { { 2, 4800 }, 48000.0 };

    for (int frame = 0; frame < input.audio.getNumSamples(); ++frame)
        for (int channel = 0; channel < 2; ++channel)
            input.audio.setSample (channel, frame, static_cast<float> (0.1 * std::sin (0.01 * frame * (channel + 1))));

    auto bytes = bytesOf (input);
    const auto dataChunk = static_cast<int> (chunkOf (bytes, "data"));
    ASSERT_LT (dataChunk, 100);

    for (const auto lengthField : { 4, dataChunk + 4 }) // the whole file's, and its audio's
        bytes.copyFrom ("\xff\xff\xff\xff", lengthField, 4);

    homeFile ("streamed.wav").replaceWithData (bytes.getData(), bytes.getSize());
    writeEmptyPreset ("empty.rvl");
    const auto outcome = runHost ({ "--in", "streamed.wav", "--preset", "empty.rvl", "--out", "out.wav" });

    ASSERT_EQ (outcome.exitCode, 0) << outcome.output;
    EXPECT_FALSE (outcome.output.contains ("Rendering")) << outcome.output;
    EXPECT_LT (largestDifference (Recording::read (homeFile ("out.wav")).audio, input.audio), 1.0e-4f);
}

TEST (Host, HelpNamesEveryOption)
{
    const auto outcome = runHost ({ "--help" });
    EXPECT_EQ (outcome.exitCode, 0);

    for (const auto* option : { "--in", "--out", "--preset", "--bpm", "--screenshot" })
        EXPECT_TRUE (outcome.output.contains (option)) << option;
}

TEST (Host, SavesAPictureOfTheEditor)
{
    const auto outcome = runProgram (
        { projectFile ("scripts/with-display").getFullPathName(), VELLICOR_HOST, "--screenshot", "editor.png" });
    const auto picture = juce::ImageFileFormat::loadFrom (homeFile ("editor.png"));

    ASSERT_EQ (outcome.exitCode, 0) << outcome.output;
    EXPECT_NEAR (picture.getWidth(), 842, 2);
    EXPECT_NEAR (picture.getHeight(), 520, 2);

    std::set<juce::uint32> colours;

    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            colours.insert (picture.getPixelAt (x, y).getARGB());

    EXPECT_GT (colours.size(), 50u) << "the window is blank";
}
