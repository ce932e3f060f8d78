#pragma once

#include "processor/InletProcessor.h"
#include "support/Rig.h"

namespace Korvanth::Testing
{
/** One slot, played without the rest of the audio road. A change of variant is granted at once, with no fade. */
class SlotRig
{
public:
    static constexpr SlotAddress address {};

    /** With the kind's default variant. */
    explicit SlotRig (EffectKind kind);
    SlotRig (EffectKind kind, const juce::String& variantName) : SlotRig (kind) { selectVariant (variantName); }

    void selectVariant (int index);
    void selectVariant (const juce::String& variantName);

    /** Counted from 1, like S01 to S06 and B01 to B02. */
    void setSlider (int number, float value) { set (BindableIds::slotSlider (address, number - 1).value, value); }
    void setButton (int number, bool isOn)
    {
        set (BindableIds::slotButton (address, number - 1).value, isOn ? 1.0f : 0.0f);
    }

    /** Binds the left side of B01. The source's value is whatever stands in the context. */
    void bindFirstButton (int sourceIndex);

    void prepare (double newSampleRate = 48000.0, int newBlockSize = 512);

    /** Updates and runs the slot, and moves the transport on. It allocates nothing. */
    void processBlock (StereoBlock block);

    /** Plays audio through in blocks of the prepared size. */
    Audio render (Audio audio);

    ModulationContext context;
    float bpm = 120.0f;
    double ppqPosition = 0.0;

private:
    void set (const juce::String& id, float value);

    EffectKind effectKind;
    double sampleRate = 48000.0;
    int blockSize = 512;

    const std::unique_ptr<InletProcessor> slot = std::make_unique<InletProcessor> (address);
    const std::unique_ptr<juce::AudioProcessor> parameterOwner = std::make_unique<juce::AudioProcessorGraph>();
    ParameterState state;
};

/** Cuts audio into blocks, and has a function process each in place. */
Audio renderInBlocks (Audio audio, int blockSize, const std::function<void (StereoBlock)>& process);

inline std::span<const float> samplesOf (const Audio& audio, int channel)
{
    return { audio.getReadPointer (channel), static_cast<size_t> (audio.getNumSamples()) };
}
} // namespace Korvanth::Testing
