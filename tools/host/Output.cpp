/*
 * Writes a track as WAV or an image as PNG, replacing the target only with a finished result. Both
 * go through writeWhole(), which lends a temporary file to a writing function and moves it over
 * the target once that reports success. For audio, that function pulls the track block by block
 * into the writer.
 */
#include "host/Output.h"

#include "host/Failure.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <iostream>

namespace Korvanth::Host
{
namespace
{
using Stream = std::unique_ptr<juce::OutputStream>;

void writeWhole (const juce::File& target, const std::function<bool (Stream)>& write)
{
    const juce::TemporaryFile draft (target);
    auto stream = draft.getFile().createOutputStream();

    // The function owns the stream, so the draft is closed before it is moved. On a failure the
    // draft is deleted and the target stays as it was.
    if (stream == nullptr || ! write (std::move (stream)) || ! draft.overwriteTargetFileWithTemporary())
        throw Failure (target, "cannot be written");
}

bool render (Track& track, juce::AudioFormatWriter& writer)
{
    constexpr auto longRenderSeconds = 30.0;
    constexpr int percentStep = 10;

    const auto length = track.getInputLength();
    const auto isLong = static_cast<double> (length) >= longRenderSeconds * writer.getSampleRate();
    juce::AudioBuffer<float> block (Track::channelCount, Track::defaultBlockSize);
    auto nextPercent = percentStep;

    track.prepareToPlay (block.getNumSamples(), writer.getSampleRate());

    for (juce::int64 done = 0; done < length;)
    {
        // The last block may be shorter: in blocks of 512, 1000 frames go as 512 and 488.
        const auto count = static_cast<int> (std::min<juce::int64> (block.getNumSamples(), length - done));
        track.getNextAudioBlock ({ &block, 0, count });

        if (! writer.writeFromAudioSampleBuffer (block, 0, count))
            return false;

        done += count;

        // Prints the mark just reached and sets the next, so each is shown once.
        if (isLong && done * 100 >= length * nextPercent)
            std::cout << "Rendering: " << std::exchange (nextPercent, nextPercent + percentStep) << " %" << std::endl;
    }

    track.releaseResources();
    return writer.flush();
}
} // namespace

void renderToWav (Track& track, const juce::File& target)
{
    writeWhole (target,
                [&] (Stream stream)
                {
                    // At 32 bits JUCE writes floating-point samples, so peaks above full scale are
                    // not clipped.
                    const std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
                        stream.get(), track.getInputSampleRate(), Track::channelCount, 32, {}, 0));

                    // The writer takes the stream over only if it is made. Until then stream still
                    // owns it and closes it here.
                    if (writer == nullptr)
                        return false;

                    std::ignore = stream.release(); // the writer owns it now
                    return render (track, *writer);
                });
}

void saveAsPng (const juce::Image& image, const juce::File& target)
{
    writeWhole (target, [&] (Stream stream) { return juce::PNGImageFormat().writeImageToStream (image, *stream); });
}
} // namespace Korvanth::Host
