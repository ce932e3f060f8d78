/*
 * Runs the host as a program of its own and judges it by its exit code, its output and the files
 * that it leaves. The helpers make the presets and WAV files that it is given, some of them
 * damaged on purpose. For the encodings, the same state is also played inside the test through
 * Track, and the host's file must match that sample for sample. Pictures of the editor are
 * compared by their pixels. The command lines name files relative to the folder that homeFile
 * looks in, so the program has to run there.
 */
#include "host/Track.h"
#include "product/Outside.h"
#include "support/Repeated.h"

#include <gmock/gmock.h>

#include <bit>
#include <filesystem>
#include <sys/stat.h>

using namespace Korvanth::Host;
using namespace Korvanth::Testing;

namespace
{
/** A preset that leaves everything at its default: no effects. */
void writeEmptyPreset (const juce::String& name)
{
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE (homeFile (name).replaceWithText ("<valuetree/>"));
}

/** A recording as a WAV file's bytes. */
juce::MemoryBlock bytesOf (const Recording& recording)
{
    const auto file = homeFile ("scratch.wav");
    recording.write (file);

    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    // Deleted at once, so that it does not stay among the files that a test sets up or counts.
    file.deleteFile();
    return bytes;
}

/** Where a chunk of a WAV file starts. */
size_t chunkOf (const juce::MemoryBlock& bytes, std::string_view tag)
{
    // This looks for the tag's letters anywhere and does not walk from chunk to chunk, so they
    // must not occur earlier by chance. Without a match the result is the size of the block, which
    // callers have to rule out before they write there.
    const auto* start = static_cast<const char*> (bytes.getData());
    return static_cast<size_t> (std::search (start, start + bytes.getSize(), tag.begin(), tag.end()) - start);
}

/** A short silent mono file whose header claims this rate, which JUCE's writer could not write. */
void writeWav (const juce::String& name, juce::uint32 sampleRate)
{
    auto bytes = bytesOf ({ { 1, 4800 }, 48000.0 });
    const auto format = chunkOf (bytes, "fmt ");
    ASSERT_LT (format, bytes.getSize());

    // From the start of the chunk come 4 bytes of tag, 4 of length, 2 of format code and 2 of
    // channel count, and then the rate, at 12.
    constexpr int rateField = 12;
    const auto littleEndian = juce::ByteOrder::swapIfBigEndian (sampleRate);
    bytes.copyFrom (&littleEndian, static_cast<int> (format) + rateField, 4);

    ASSERT_TRUE (homeFile (name).replaceWithData (bytes.getData(), bytes.getSize()));
}

/** A preset as a user may have edited it in a text editor: the master volume at -6 dB, the first macro's label, and a
    comment.
*/
std::string handEdited (const std::string& comment, const std::string& label)
{
    // Both texts go in as raw bytes, without escaping. A caller can thus pass a reference such as
    // &#233;, or bytes that are not UTF-8 although the declaration says so. The label stands in an
    // attribute that is named like its id, not in "value".
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<valuetree>\r\n  <!-- " + comment
           + " -->\r\n  <PARAM id=\"A.HDR.VLM\" value=\"-6\"/>\r\n  <PARAM id=\"M1.LBL\" M1.LBL=\"" + label
           + "\"/>\r\n</valuetree>\r\n";
}

/** A UTF-8 text in UTF-16, little-endian, after its byte-order mark. */
std::string inUtf16 (const std::string& utf8)
{
    const auto text = juce::String::fromUTF8 (utf8.data(), static_cast<int> (utf8.size()));
    // The pointer leads into storage that the string owns, so the string needs a name and must
    // live until the bytes are copied.
    const auto units = text.toUTF16();
    // JUCE gives the units in the machine's own byte order, while the mark below announces
    // little-endian. On a big-endian machine the two would disagree.
    static_assert (std::endian::native == std::endian::little);
    // The byte count leaves out the terminating null, so none ends up in the text.
    return "\xff\xfe"
           + std::string (reinterpret_cast<const char*> (units.getAddress()),
                          juce::CharPointer_UTF16::getBytesRequiredFor (text.getCharPointer()));
}

/** What the plug-in plays for a state, as the host renders it without options: its loop at 120 bpm, in its blocks. */
juce::AudioBuffer<float> playedFor (const juce::MemoryBlock& state)
{
    constexpr auto bpm = 120.0;
    LoadedPlugin plugin;
    plugin.restoreState (state);
    Track track (plugin, Input::demoLoop (bpm), bpm);

    juce::AudioBuffer<float> audio (Track::channelCount, static_cast<int> (track.getInputLength()));
    // The result is compared with the host's file without any tolerance, so rate, block size and
    // tempo must be the ones that the host uses.
    track.prepareToPlay (Track::defaultBlockSize, track.getInputSampleRate());

    // The last block is cut to what remains, so that it does not run past the buffer: with blocks
    // of 512, 1300 samples would go as 512, 512 and 276.
    for (int done = 0; done < audio.getNumSamples(); done += Track::defaultBlockSize)
        track.getNextAudioBlock ({ &audio, done, std::min (Track::defaultBlockSize, audio.getNumSamples() - done) });

    track.releaseResources();
    return audio;
}

/** The first macro's label, in a picture of the editor. */
std::vector<juce::uint32> labelShownIn (const juce::File& picture)
{
    // A picture that cannot be loaded has no size, and each pixel asked of it is transparent. Two
    // missing pictures would therefore look alike, so a caller must first see two labels differ.
    const auto image = juce::ImageFileFormat::loadFrom (picture);
    std::vector<juce::uint32> pixels;

    for (int y = firstMacroLabel.getY(); y < firstMacroLabel.getBottom(); ++y)
        for (int x = firstMacroLabel.getX(); x < firstMacroLabel.getRight(); ++x)
            pixels.push_back (image.getPixelAt (x, y).getARGB());

    return pixels;
}
} // namespace

TEST (Host, WithoutADisplayRendersTheDemonstrationIntoANewFile)
{
    // An earlier render is in the way. The new one has to go beside it, under the next number, and
    // leave this text as it was.
    homeFile ("vellicor-render.wav").replaceWithText ("earlier");
    const auto outcome = runHost ({ "--bpm", "240" });
    const auto result = homeFile ("vellicor-render2.wav");

    EXPECT_EQ (outcome.exitCode, 0);
    EXPECT_EQ (outcome.output, "Rendered " + result.getFullPathName() + "\n");
    EXPECT_EQ (homeFile ("vellicor-render.wav").loadFileAsString(), "earlier");

    // The same loop without effects, to hold the first render against: if the two were alike, the
    // demonstration would not be using the plug-in audibly.
    writeEmptyPreset ("empty.rvl");
    ASSERT_EQ (runHost ({ "--bpm", "240", "--preset", "empty.rvl", "--out", "dry.wav" }).exitCode, 0);

    // At 240 bpm a beat lasts 0.25 s and a bar of four beats 1 s, which is 48000 samples.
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
    // 31 seconds and 7 frames make 683557. That is an odd number, so no even block size divides
    // it, and a host that dropped the last, partial block would be caught.
    Recording input { { 1, 31 * 22050 + 7 }, 22050.0 };
    juce::AudioBuffer<float> expected (2, input.audio.getNumSamples());

    for (int frame = 0; frame < input.audio.getNumSamples(); ++frame)
        input.audio.setSample (0, frame, static_cast<float> (0.1 * std::sin (0.05 * frame)));

    // The mono input is expected on both channels of the result.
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
    // The arguments follow "--out out.wav", so a case with an --out of its own gives that option
    // twice, and the later one must count. The cases that read out.wav clash with the first, even
    // when the path is spelt "./out.wav". An option's name must not pass for a value either, as in
    // "--preset --bpm 90".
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
        { { "--preset", "upper.rvl" }, "upper.rvl: cannot be read as a preset" },
        { { "--preset", "long.rvl" }, "long.rvl: cannot be read as a preset" },
        { { "--preset", "pipe" }, "pipe: cannot be read as a preset" },
        { { "--screenshot", "missing/editor.png" }, "editor.png: cannot be written" },
        { { "--screenshot", "editor.png" }, "--screenshot needs a display" },
        { { "--in", "./out.wav" }, "out.wav: is read, and so cannot be written" },
        { { "--preset", "out.wav" }, "out.wav: is read, and so cannot be written" },
        { { "--in", "slow.wav" }, "slow.wav: is at 7999 Hz, and only 8 to 384 kHz can be played" },
        { { "--in", "fast.wav" }, "fast.wav: is at 2000000000 Hz" },
        { { "--out", "folder" }, "folder: is no regular file, and is left as it is" },
        { { "--out", "pipe" }, "pipe: is no regular file" },
    };

    // The first is well-formed but has another root, the second breaks off inside an attribute,
    // and the third is whole but has its root in capitals.
    homeFile ("other.xml").replaceWithText ("<other/>");
    homeFile ("cut.rvl").replaceWithText ("<valuetree><PARAM id=");
    homeFile ("upper.rvl").replaceWithText (R"(<VALUETREE><PARAM id="A.HDR.VLM" value="-6"/></VALUETREE>)");

    // The plug-in takes no text of more than 16 MiB.
    const auto tooLong = handEdited (repeated ("x", 16 << 20), "Long");
    // The comment alone has 16 << 20 = 16777216 letters, so the markup around it takes the text
    // past the limit. Otherwise it is a sound preset, and only its size can have it refused.
    homeFile ("long.rvl").replaceWithData (tooLong.data(), tooLong.size());
    homeFile ("out.wav").replaceWithText ("earlier");
    writeWav ("slow.wav", 7999);
    writeWav ("fast.wav", 2000000000);
    homeFile ("folder").createDirectory();
    // Nothing opens the other end of the pipe, so a plain open for reading would block.
    ASSERT_EQ (mkfifo (homeFile ("pipe").getFullPathName().toRawUTF8(), 0600), 0);
    // Counted once all the inputs are there, so that a file which a refused run leaves behind or
    // removes changes the number.
    const auto filesBefore = homeFile (".").getNumberOfChildFiles (juce::File::findFiles);

    for (const auto& [arguments, complaint] : cases)
    {
        // A host that waits on the pipe is ended after a minute, which fails the case, and does not hold the run.
        juce::StringArray all { "timeout", "60", VELLICOR_HOST, "--out", "out.wav" };
        all.addArray (arguments);
        const auto outcome = runProgram (all);

        SCOPED_TRACE (all.joinIntoString (" ") + " printed: " + outcome.output);
        // When the time runs out, timeout itself exits with 124, so a host that hung cannot pass
        // for one that refused.
        EXPECT_EQ (outcome.exitCode, 1);
        EXPECT_TRUE (outcome.output.contains (complaint));
        // Trimming takes off the final line break, and one that is still there means a second
        // line.
        EXPECT_FALSE (outcome.output.trim().containsChar ('\n'));
        EXPECT_EQ (homeFile ("out.wav").loadFileAsString(), "earlier");
        EXPECT_EQ (homeFile (".").getNumberOfChildFiles (juce::File::findFiles), filesBefore);
    }

    // A host that replaced its target by a new file would have left a regular file here.
    EXPECT_TRUE (std::filesystem::is_fifo (homeFile ("pipe").getFullPathName().toStdString()));
    EXPECT_TRUE (homeFile ("folder").isDirectory());
}

TEST (Host, PlaysAPresetInEachEncodingThatATextEditorSavesAsThePluginTakesIt)
{
    // A reference to a character reads alike in every reader. The render is the one without options.
    const auto expected = playedFor (asState (handEdited ("a note", "D&#233;bit")));
    // Without this difference, a host that ignored the preset would pass the comparisons below.
    ASSERT_GT (largestDifference (expected, playedFor (asState ("<valuetree/>"))), 0.01f) << "the volume is heard";

    // The label "Débit", and a comment of a euro sign, curly quotes and accented letters, in each encoding.
    const std::string label = "D\u00e9bit", comment = "5 \u20ac, \u201cr\u00e9gl\u00e9\u201d";
    // The literal is split because a hexadecimal escape takes in every hexadecimal digit after it,
    // and the "b" of "bit" is one. In Windows-1252 the euro sign is 0x80, the curly quotes are
    // 0x93 and 0x94, and é is 0xE9.
    const auto labelIn1252 = "D\xe9" + std::string ("bit"), commentIn1252 = std::string ("5 \x80, \x93r\xe9gl\xe9\x94");

    const std::vector<std::pair<const char*, std::string>> presets {
        { "reference", handEdited ("a note", "D&#233;bit") },
        { "missing its letter", handEdited ("a note", "D bit") },
        { "UTF-8", handEdited (comment, label) },
        { "Windows-1252", handEdited (commentIn1252, labelIn1252) },
        { "Windows-1252 in the label alone", handEdited ("a note", labelIn1252) },
        { "UTF-16", inUtf16 (handEdited (comment, label)) },
    };
    // The first two presets are yardsticks, one with the right label and one with a space for its
    // letter. The encodings under test start at this index.
    constexpr size_t references = 2;

    // Each renders into a file and takes a picture of its editor. Pictures taken side by side may be blank.
    std::vector<Outcome> outcomes;

    for (const auto& [name, bytes] : presets)
    {
        // The name in the table also names the files: "UTF-8" gives UTF-8.rvl, UTF-8.wav and
        // UTF-8.png.
        const auto preset = juce::String (name) + ".rvl";
        ASSERT_TRUE (homeFile (preset).replaceWithData (bytes.data(), bytes.size()));
        outcomes.push_back (
            runProgram ({ projectFile ("scripts/with-display").getFullPathName(), VELLICOR_HOST, "--preset", preset,
                          "--out", juce::String (name) + ".wav", "--screenshot", juce::String (name) + ".png" }));
    }

    const auto lookOf = [&] (size_t i) { return labelShownIn (homeFile (presets[i].first + juce::String (".png"))); };
    ASSERT_EQ (outcomes[0].exitCode + outcomes[1].exitCode, 0) << outcomes[0].output << outcomes[1].output;
    const auto expectedLabel = lookOf (0);
    // If the missing letter did not change the picture, equal pictures below would prove nothing
    // about the label.
    ASSERT_FALSE (expectedLabel == lookOf (1)) << "the letter shows";

    for (auto i = references; i < presets.size(); ++i)
    {
        const auto* name = presets[i].first;
        SCOPED_TRACE (juce::String (name) + " printed: " + outcomes[i].output);

        EXPECT_EQ (outcomes[i].exitCode, 0);
        EXPECT_EQ (largestDifference (Recording::read (homeFile (name + juce::String (".wav"))).audio, expected), 0.0f);
        EXPECT_TRUE (lookOf (i) == expectedLabel) << "the label reads otherwise";
    }
}

TEST (Host, PlaysAStreamedFileForAsLongAsItsAudioLasts)
{
    // A recorder that writes as it goes leaves the lengths at 0xFFFFFFFF: hours of audio, going by them.
    Recording input { { 2, 4800 }, 48000.0 };

    // The second channel swings twice as fast as the first, so exchanged or merged channels show
    // up.
    for (int frame = 0; frame < input.audio.getNumSamples(); ++frame)
        for (int channel = 0; channel < 2; ++channel)
            input.audio.setSample (channel, frame, static_cast<float> (0.1 * std::sin (0.01 * frame * (channel + 1))));

    auto bytes = bytesOf (input);
    const auto dataChunk = static_cast<int> (chunkOf (bytes, "data"));
    // This also catches a missing tag, for which the search gives the size of the whole block, far
    // more than 100 bytes.
    ASSERT_LT (dataChunk, 100);

    // A length follows the four letters of its tag. The file's own tag is at 0, so its length is
    // at 4, and a data chunk at 36 would have its length at 40.
    for (const auto lengthField : { 4, dataChunk + 4 }) // the whole file's, and its audio's
        bytes.copyFrom ("\xff\xff\xff\xff", lengthField, 4);

    homeFile ("streamed.wav").replaceWithData (bytes.getData(), bytes.getSize());
    writeEmptyPreset ("empty.rvl");
    const auto outcome = runHost ({ "--in", "streamed.wav", "--preset", "empty.rvl", "--out", "out.wav" });

    ASSERT_EQ (outcome.exitCode, 0) << outcome.output;
    // The file holds 4800 frames at 48000 Hz, a tenth of a second. Progress on the way would mean
    // that the header's length was believed.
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
    // Without the file this gives a null image, which does no harm, as the assertion on the exit
    // code comes before its use.
    const auto picture = juce::ImageFileFormat::loadFrom (homeFile ("editor.png"));

    ASSERT_EQ (outcome.exitCode, 0) << outcome.output;
    EXPECT_NEAR (picture.getWidth(), 842, 2);
    EXPECT_NEAR (picture.getHeight(), 520, 2);

    // The set holds each colour once, so its size tells a drawn editor from a window filled with a
    // few plain colours.
    std::set<juce::uint32> colours;

    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            colours.insert (picture.getPixelAt (x, y).getARGB());

    EXPECT_GT (colours.size(), 50u) << "the window is blank";
}
