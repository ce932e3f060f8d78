#pragma once

#include "engines/flanger/DelayKernel.h"
#include "engines/kit/PolyBlepOscillator.h"

namespace Korvanth
{
/** The flangers: a delay with negative feedback, which a slow sine may sweep. */
class FlangerKernel : public DelayKernel
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset() noexcept;
    void configure (const FlangerVariant& newVariant, const FlangerControls& newControls) noexcept;
    void process (StereoBlock block) noexcept;

    /** One sample of the sweep, in -1..1. */
    double nextSweep() noexcept { return lfo.getAndAdvance(); }

    /** The positive flangers give way by up to 1 dB as the feedback rises. */
    float outputGain() const noexcept;

private:
    float nextSweptDelay() noexcept;

    PolyBlepOscillator lfo;
};
} // namespace Korvanth
