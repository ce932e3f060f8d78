#pragma once

#include "core/InletDefinitions.h"
#include "core/Limits.h"
#include "core/Relaxed.h"

namespace Korvanth
{
enum class HelpKind
{
    normal,
    yellow,
    warning
};

/** The host's transport at the start of a block. The tempo is positive, and both numbers are finite as floats. */
struct Transport
{
    double ppqPosition = 0.0;
    float bpm = InletDefinitions::defaultBpm;
    bool isPlaying = false;
};

/** What the parts of the processor share with each other and with the editor, refreshed once a block. */
struct ModulationContext
{
    /** Centres a source's 0..1 on zero. */
    static constexpr float bipolarAmount (float value) noexcept { return clamp01 (value) - 0.5f; }

    /** The value of an LFO or a macro; 0 for any other index. */
    float sourceValue (int sourceIndex) const noexcept
    {
        if (isLfoSource (sourceIndex))
            return clamp01 (curveOutput[static_cast<size_t> (sourceIndex)]);

        if (isMacroSource (sourceIndex))
            return macroValue[static_cast<size_t> (sourceIndex - InletDefinitions::lfoCount)];

        return 0.0f;
    }

    /** Changes a setting that would click: asks for a transition, and adopts the value once the input is faded out.
        Call it in every block.
    */
    template <typename Setting>
    void changeThroughTransition (Setting& inUse, Setting wanted) noexcept
    {
        if (inUse == wanted)
            return;

        transitionRequest = true;

        if (transitionAcknowledge)
            inUse = wanted;
    }

    void clear() noexcept
    {
        std::fill (curveOutput.begin(), curveOutput.end(), 0.0f);
        std::fill (curveBipolar.begin(), curveBipolar.end(), false);
        std::fill (curvePhase.begin(), curvePhase.end(), 0.0f);
        std::fill (macroValue.begin(), macroValue.end(), 0.0f);
        transitionRequest = transitionAcknowledge = false;
    }

    // Written on the audio thread, read on any.
    std::array<Relaxed<float>, InletDefinitions::lfoCount> curveOutput;
    std::array<Relaxed<bool>, InletDefinitions::lfoCount> curveBipolar;
    std::array<Relaxed<float>, InletDefinitions::lfoCount> curvePhase;
    std::array<Relaxed<float>, InletDefinitions::lfoCount> curveCycle; // quarter notes
    std::array<Relaxed<float>, InletDefinitions::macroCount> macroValue;
    Relaxed<float> ppqPosition;
    Relaxed<float> bpm;

    // Audio thread.
    bool transitionRequest = false;
    bool transitionAcknowledge = false;

    // Message thread.
    juce::String helpText;
    HelpKind helpKind = HelpKind::normal;
};
} // namespace Korvanth
