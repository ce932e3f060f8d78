/*
 * Drives a processor as a host would, and supplies test signals and a message loop turned by hand.
 * Every parameter change, including those of setEffect, draw and bind, goes through Rig::set,
 * which takes plain values and notifies as a host does. prepare sets the rate and block size that
 * render and the transport then work with, so it comes before any audio. processBlock moves the
 * position on, and getPosition reports it to whoever asks the play head.
 */
#include "support/Rig.h"

namespace juce::detail
{
// The plug-in is built without modal loops, so this is the only way to turn the message loop by hand.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce::detail

namespace Korvanth::Testing
{
namespace
{
Audio generate (int length, const std::function<float (int)>& sampleAt)
{
    Audio audio (InletDefinitions::channelCount, length);

    // Goes channel by channel, so a function of the index alone fills all channels alike, while
    // noise draws on from its generator and differs between them.
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (int i = 0; i < length; ++i)
            audio.setSample (channel, i, sampleAt (i));

    return audio;
}

bool runMessageLoopAtMost (int milliseconds, const std::function<bool()>& condition)
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + milliseconds;

    // The condition is tested before the clock, so it gets at least one try even with 0
    // milliseconds.
    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() >= end)
            return false;

        // Passing true returns at once when no message waits, so the deadline is still checked on
        // an idle queue; the sleep keeps that from spinning.
        if (! juce::detail::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }

    return true;
}
} // namespace

Audio silence (int length)
{
    return constant (length, 0.0f);
}

Audio constant (int length, float level)
{
    return generate (length, [=] (int) { return level; });
}

Audio impulse (int length, float level)
{
    return generate (length, [=] (int i) { return i == 0 ? level : 0.0f; });
}

Audio sine (int length, double hertz, double sampleRate, float level)
{
    const auto step = juce::MathConstants<double>::twoPi * hertz / sampleRate;
    return generate (length, [=] (int i) { return level * static_cast<float> (std::sin (step * i)); });
}

Audio noise (int length, float level, int seed)
{
    juce::Random random (seed);
    // Maps 0..1 to -level..level: a draw of 0.25 at level 0.5 gives -0.25.
    return generate (length, [&] (int) { return level * (2.0f * random.nextFloat() - 1.0f); });
}

void runMessageLoop (int milliseconds)
{
    runMessageLoopAtMost (milliseconds, [] { return false; });
}

bool runMessageLoopUntil (const std::function<bool()>& condition)
{
    return runMessageLoopAtMost (20000, condition);
}

Rig::Rig()
{
    // The processor keeps this pointer, so a Rig must stay where it was built; its const
    // unique_ptr member rules out copies and moves.
    processor->setPlayHead (this);
}

void Rig::set (const juce::String& id, float value)
{
    auto* parameter = state().getParameter (id);

    // A mistyped ID fails the test here instead of dereferencing null.
    if (parameter == nullptr)
        throw std::invalid_argument ("no parameter " + id.toStdString());

    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

std::vector<float> Rig::allValues() const
{
    std::vector<float> values;

    for (const auto* parameter : processor->getParameters())
        values.push_back (
            static_cast<const juce::RangedAudioParameter*> (parameter)->convertFrom0to1 (parameter->getValue()));

    return values;
}

void Rig::setEffect (SlotAddress slot, EffectKind kind, int variant)
{
    set (slot.effectKindId(), static_cast<int> (kind));
    set (slot.variantId (kind), variant);
    // The count only ever grows: slot 3 in a chain of 2 makes it 4, while slot 0 in a chain of 5
    // leaves it at 5.
    set (slotCountId (slot.chain), std::max (slot.slot + 1, state()[slotCountId (slot.chain)].getInt()));
}

void Rig::draw (const CurveIds& curve, const std::vector<Node>& nodes)
{
    // Walks all the nodes that the curve has, so none stays active from an earlier drawing. Nodes
    // given beyond nodeCount are ignored.
    for (int i = 0; i < curve.nodeCount; ++i)
    {
        const auto isActive = i < std::ssize (nodes);
        const auto node = isActive ? nodes[static_cast<size_t> (i)] : Node { 1.0f, 1.0f, 1.0f };
        const auto ids = curve.node (i);

        set (ids.x, node.x);
        set (ids.y, node.y);
        set (ids.bend, node.bend);
        set (ids.active, isActive ? 1 : 0);
    }
}

void Rig::bind (const BindingIds& side, int sourceIndex, float amount)
{
    set (side.source, sourceIndex);

    // The parameter holds -1..1 as 0..1, so -0.3 is stored as 0.35 and 0 as 0.5. An empty ID marks
    // a side without an amount.
    if (side.amount.isNotEmpty())
        set (side.amount, (amount + 1.0f) / 2.0f);
}

void Rig::prepare (double newSampleRate, int newBlockSize)
{
    sampleRate = newSampleRate;
    blockSize = newBlockSize;
    processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor->prepareToPlay (sampleRate, blockSize);
}

void Rig::processBlock (Audio& block, juce::MidiBuffer& midi)
{
    processor->processBlock (block, midi);

    // Advances after the block, so that during it the position is that of its first sample. At
    // 48000 Hz and 120 bpm, 512 samples add about 0.0213 quarter notes.
    if (isPlaying)
        ppqPosition += block.getNumSamples() / sampleRate * bpm / 60.0;
}

Audio Rig::render (Audio audio)
{
    juce::MidiBuffer noMidi;

    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        // Refers to audio's own samples, so the processing lands in the buffer that is returned.
        // The last block may be shorter: 1000 samples in blocks of 512 give 512 and 488.
        Audio block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                     std::min (blockSize, audio.getNumSamples() - start));
        processBlock (block, noMidi);
    }

    return audio;
}

juce::Optional<juce::AudioPlayHead::PositionInfo> Rig::getPosition() const
{
    PositionInfo position;
    position.setBpm (bpm);
    position.setPpqPosition (ppqPosition);
    position.setIsPlaying (isPlaying);
    return position;
}
} // namespace Korvanth::Testing
