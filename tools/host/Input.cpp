/*
 * Makes the audio for the plug-in, either a synthesised loop or a WAV file, and returns it as a
 * source with its sample rate. The loop is rendered into memory at once, one drum sound and one
 * plucked note to each eighth-note step. For a file, the audio really present is measured first,
 * and the reader is wrapped so that it ends there. The returned source owns what it reads from.
 */
#include "host/Input.h"

#include "host/Failure.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace Korvanth::Host
{
namespace
{
constexpr auto loopSampleRate = 48000.0;
constexpr auto twoPi = juce::MathConstants<double>::twoPi;

/** The loop is made of eighth notes, and each bar plays one chord's MIDI notes. */
constexpr int stepsPerBeat = 2;
constexpr int stepsPerBar = 8;
constexpr std::array<std::array<int, stepsPerBar>, 4> bars { { { 45, 57, 64, 60, 45, 64, 69, 60 },
                                                               { 41, 57, 65, 60, 41, 65, 69, 60 },
                                                               { 48, 55, 64, 60, 48, 64, 67, 60 },
                                                               { 43, 55, 62, 59, 43, 62, 67, 59 } } };

double kick (double seconds)
{
    // The pitch is the slope of this phase, 50 + 3 * 35 * exp (-35 t), so it starts at 155 Hz.
    const auto cycles = 50.0 * seconds + 3.0 * (1.0 - std::exp (-35.0 * seconds)); // the pitch falls to 50 Hz
    return 0.3 * std::exp (-14.0 * seconds) * std::sin (twoPi * cycles);
}

double hiHat (double seconds, juce::Random& noise)
{
    return 0.08 * std::exp (-60.0 * seconds) * (2.0 * noise.nextDouble() - 1.0);
}

/** A sawtooth of few enough harmonics not to alias. */
double pluck (double seconds, int note)
{
    // The highest note in the bars is 69, or 440 Hz. Its 20th harmonic lies at 8800 Hz, well below
    // half the sample rate, 24000 Hz.
    constexpr int harmonicCount = 20;
    const auto angle = twoPi * juce::MidiMessage::getMidiNoteInHertz (note) * seconds;
    auto sum = 0.0;

    for (int harmonic = 1; harmonic <= harmonicCount; ++harmonic)
        sum += std::sin (harmonic * angle) / harmonic;

    return 0.15 * std::exp (-8.0 * seconds) * sum;
}

/** A recorder that writes as it goes may leave the length of its audio at 0xFFFFFFFF: what counts is what is there. */
juce::int64 framesInFile (const juce::File& file, const juce::AudioFormatReader& reader)
{
    constexpr int formatHeaderBytes = 12; // "RIFF" or "RF64", a length, and "WAVE"
    const auto bytesPerFrame = static_cast<juce::int64> (reader.numChannels * reader.bitsPerSample / 8);
    juce::FileInputStream stream (file);

    if (bytesPerFrame <= 0 || ! stream.setPosition (formatHeaderBytes))
        return 0;

    for (char tag[4]; stream.read (tag, sizeof (tag)) == sizeof (tag);)
    {
        // Unsigned, so that a length of 2 GB or more does not turn negative and send the search
        // backwards.
        const auto length = static_cast<juce::uint32> (stream.readInt());

        // The smaller of what the header claims and what follows this point. If 4000 bytes are
        // left at 4 bytes a frame, that is 1000 frames at most, and a frame cut short at the end
        // is dropped.
        if (juce::String (tag, sizeof (tag)) == "data")
            return std::min (reader.lengthInSamples, (stream.getTotalLength() - stream.getPosition()) / bytesPerFrame);

        // Chunks start at even offsets: one of 5 bytes is followed by a padding byte, so 6 are
        // skipped.
        if (! stream.setPosition (stream.getPosition() + length + (length & 1)))
            break;
    }

    return 0;
}
} // namespace

Input Input::demoLoop (double bpm)
{
    constexpr auto fadeSeconds = 0.005;
    // At 120 bpm a step lasts 0.25 s, or 12000 frames, and the 32 steps make 8 s.
    const auto stepSeconds = 60.0 / bpm / stepsPerBeat;

    juce::AudioBuffer<float> loop (2, juce::roundToInt (bars.size() * stepsPerBar * stepSeconds * loopSampleRate));
    // The fixed seed gives the same loop on each run, so that renders can be compared.
    juce::Random noise (1);

    for (int frame = 0; frame < loop.getNumSamples(); ++frame)
    {
        const auto step = static_cast<size_t> (frame / loopSampleRate / stepSeconds);
        const auto seconds = frame / loopSampleRate - static_cast<double> (step) * stepSeconds;
        // Full level until the last 5 ms of a step, then a straight line down, so that a note
        // still ringing does not click when the next one cuts it off.
        const auto fade = std::min (1.0, (stepSeconds - seconds) / fadeSeconds);

        const auto drum = step % stepsPerBeat == 0 ? kick (seconds) : hiHat (seconds, noise);
        const auto note = pluck (seconds, bars[step / stepsPerBar][step % stepsPerBar]);
        const auto pan = step % 2 == 0 ? -0.2 : 0.2;

        loop.setSample (0, frame, static_cast<float> (fade * (drum + note * (1.0 - pan))));
        loop.setSample (1, frame, static_cast<float> (fade * (drum + note * (1.0 + pan))));
    }

    // The source copies the samples, as the buffer ends with this function.
    return { std::make_unique<juce::MemoryAudioSource> (loop, true), loopSampleRate };
}

Input Input::wavFile (const juce::File& file)
{
    if (! file.existsAsFile())
        throw Failure (file, "no such file");

    std::unique_ptr<juce::AudioFormatReader> reader;

    if (auto stream = file.createInputStream())
        reader.reset (juce::WavAudioFormat().createReaderFor (stream.release(), true));

    const auto length = reader != nullptr ? framesInFile (file, *reader) : 0;

    if (length <= 0)
        throw Failure (file, "cannot be read as WAV audio");

    constexpr auto lowestRate = 8000.0, highestRate = 384000.0;
    const auto rate = reader->sampleRate;

    // Put as a negated range so that a rate that is not a number fails too.
    if (! (rate >= lowestRate && rate <= highestRate))
        throw Failure (file, "is at " + juce::String (static_cast<juce::int64> (rate))
                                 + " Hz, and only 8 to 384 kHz can be played");

    // Ends the audio at the measured length, whatever the header says. The source owns this
    // reader, which owns the one for the file.
    auto* audio = new juce::AudioSubsectionReader (reader.release(), 0, length, true);
    return { std::make_unique<juce::AudioFormatReaderSource> (audio, true), rate };
}
} // namespace Korvanth::Host
