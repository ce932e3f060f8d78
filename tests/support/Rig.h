#pragma once

#include "processor/TemplateProcessor.h"

namespace Korvanth::Testing
{
using Audio = juce::AudioBuffer<float>;

Audio silence (int length);
Audio constant (int length, float level);
Audio impulse (int length, float level = 1.0f);
Audio sine (int length, double hertz, double sampleRate, float level);
Audio noise (int length, float level, int seed = 1);

/** Lets timers fire and messages arrive for so long. */
void runMessageLoop (int milliseconds);

/** Runs the message loop until a condition holds. False if it has not after a generous while. */
[[nodiscard]] bool runMessageLoopUntil (const std::function<bool()>& condition);

/** A node of a drawn curve. */
struct Node
{
    float x, y, bend = 0.5f;
};

/** The processor, and a host that plays it. */
class Rig final : private juce::AudioPlayHead
{
public:
    Rig();

    ParameterState& state() { return processor->getParameterState(); }
    ModulationContext& context() { return processor->getModulationContext(); }

    /** Changes a parameter as a host does. */
    void set (const juce::String& id, float value);
    void set (const juce::String& id, int value) { set (id, static_cast<float> (value)); }
    float get (const juce::String& id) { return state()[id].get(); }

    /** Every parameter's value, in the order of the layout. */
    std::vector<float> allValues() const;

    /** Puts an effect into a slot, and lengthens the chain to reach it. */
    void setEffect (SlotAddress slot, EffectKind kind, int variant);

    /** Activates these nodes of a curve, and parks the others. */
    void draw (const CurveIds& curve, const std::vector<Node>& nodes);

    /** Binds one side of a control. The amount lies in -1..1, and a button ignores it. */
    void bind (const BindingIds& side, int sourceIndex, float amount = 1.0f);

    void prepare (double newSampleRate = 48000.0, int newBlockSize = 512);

    /** Hands over the buffer as one block, and moves the transport on. It allocates nothing. */
    void processBlock (Audio& block, juce::MidiBuffer& midi);

    /** Plays audio through in blocks of the prepared size. */
    Audio render (Audio audio);

    const std::unique_ptr<TemplateProcessor> processor = std::make_unique<TemplateProcessor>();

    double sampleRate = 48000.0;
    int blockSize = 512;
    double bpm = 120.0;
    double ppqPosition = 0.0;
    bool isPlaying = true;

private:
    juce::Optional<PositionInfo> getPosition() const override;
};
} // namespace Korvanth::Testing
