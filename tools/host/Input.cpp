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
    constexpr int harmonicCount = 20;
    const auto angle = twoPi * juce::MidiMessage::getMidiNoteInHertz (note) * seconds;
    auto sum = 0.0;

    for (int harmonic = 1; harmonic <= harmonicCount; ++harmonic)
        sum += std::sin (harmonic * angle) / harmonic;

    return 0.15 * std::exp (-8.0 * seconds) * sum;
}
} // namespace

Input Input::demoLoop (double bpm)
{
    constexpr auto fadeSeconds = 0.005;
    const auto stepSeconds = 60.0 / bpm / stepsPerBeat;

    juce::AudioBuffer<float> loop (2, juce::roundToInt (bars.size() * stepsPerBar * stepSeconds * loopSampleRate));
    juce::Random noise (1);

    for (int frame = 0; frame < loop.getNumSamples(); ++frame)
    {
        const auto step = static_cast<size_t> (frame / loopSampleRate / stepSeconds);
        const auto seconds = frame / loopSampleRate - static_cast<double> (step) * stepSeconds;
        const auto fade = std::min (1.0, (stepSeconds - seconds) / fadeSeconds);

        const auto drum = step % stepsPerBeat == 0 ? kick (seconds) : hiHat (seconds, noise);
        const auto note = pluck (seconds, bars[step / stepsPerBar][step % stepsPerBar]);
        const auto pan = step % 2 == 0 ? -0.2 : 0.2;

        loop.setSample (0, frame, static_cast<float> (fade * (drum + note * (1.0 - pan))));
        loop.setSample (1, frame, static_cast<float> (fade * (drum + note * (1.0 + pan))));
    }

    return { std::make_unique<juce::MemoryAudioSource> (loop, true), loopSampleRate };
}

Input Input::wavFile (const juce::File& file)
{
    if (! file.existsAsFile())
        throw Failure (file, "no such file");

    std::unique_ptr<juce::AudioFormatReader> reader;

    if (auto stream = file.createInputStream())
        reader.reset (juce::WavAudioFormat().createReaderFor (stream.release(), true));

    if (reader == nullptr || reader->lengthInSamples <= 0)
        throw Failure (file, "cannot be read as WAV audio");

    const auto rate = reader->sampleRate;
    return { std::make_unique<juce::AudioFormatReaderSource> (reader.release(), true), rate };
}
} // namespace Korvanth::Host
