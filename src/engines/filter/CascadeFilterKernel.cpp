/*
 * Routes the sound through one of three filters, chosen by the type: a chain of sections, a
 * state-variable filter or a ladder. updateCoefficients stores the type and tunes that one filter,
 * and process makes the same choice again. It must therefore run before process whenever the type
 * or settings change, and after a reset.
 */
#include "engines/filter/CascadeFilterKernel.h"

#include "core/Limits.h"

namespace Korvanth
{
void CascadeFilterKernel::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    stages.prepare (sampleRate);
    stateVariable.prepare (spec);
    ladder.prepare (spec);
}

void CascadeFilterKernel::reset() noexcept
{
    stages.reset();
    stateVariable.reset();
    // The ladder is not cleared here but in the next tuneLadder, once its new tuning is known.
    ladderIsTuned = false;
}

void CascadeFilterKernel::updateCoefficients (const FilterSettings& settings) noexcept
{
    using Output = juce::dsp::StateVariableTPTFilterType;
    using Mode = juce::dsp::LadderFilterMode;
    using Shape = SectionShape;

    struct Cascade
    {
        Shape shape;
        int decibelsPerOctave;
    };

    // Each in the order of FilterType.
    static constexpr Cascade cascades[] {
        { Shape::firstOrderLowPass, 6 }, { Shape::lowPass, 12 },           { Shape::lowPass, 24 },
        { Shape::lowPass, 48 },          { Shape::bandPass, 12 },          { Shape::bandPass, 24 },
        { Shape::bandPass, 48 },         { Shape::firstOrderHighPass, 6 }, { Shape::highPass, 12 },
        { Shape::highPass, 24 },         { Shape::highPass, 48 },
    };
    // This and the next table run low, band, high, like their groups in FilterType, whose first
    // member is subtracted to get the index.
    static constexpr Output outputs[] { Output::lowpass, Output::bandpass, Output::highpass };
    static constexpr Mode modes[] { Mode::LPF24, Mode::BPF24, Mode::HPF24 };

    type = settings.type;
    const auto index = static_cast<int> (type);

    // The ladder and state-variable types must be caught first, since the cascade table has rows
    // for the remaining types alone.
    if (isLadder (type))
        tuneLadder (modes[index - static_cast<int> (FilterType::ladderLowPass)], settings);
    else if (isStateVariable (type))
        tuneStateVariable (outputs[index - static_cast<int> (FilterType::stateVariableLowPass)], settings);
    else
        designCascade (cascades[index].shape, cascades[index].decibelsPerOctave, settings);
}

void CascadeFilterKernel::process (StereoBlock block) noexcept
{
    if (isLadder (type))
        processInPlace (ladder, block);
    else if (isStateVariable (type))
        processInPlace (stateVariable, block);
    else
        stages.process (block);
}

void CascadeFilterKernel::designCascade (SectionShape shape, int decibelsPerOctave,
                                         const FilterSettings& settings) noexcept
{
    const auto q = InletDefinitions::qRangeWide.convertFrom0to1 (settings.resonance);
    const auto stage = [&] (float stageQ) { return SectionDesign { shape, settings.cutoff, stageQ }; };

    // The Qs of a steeper cascade are spread in proportion to the angles of a Butterworth filter's poles.
    const auto angle = [] (float sixteenths) { return sixteenths * juce::MathConstants<float>::pi / 16.0f; };
    // With a q of 1, the four stages get about 0.15, 0.44, 0.74 and 1.03, while the two stages of
    // the 24 dB cascade get 0.39 and 1.18. The factor tempers the peaks of four stages in a row.
    const auto steepQ = 0.75f * q;

    if (decibelsPerOctave == 48)
        stages.design ({ stage (steepQ * angle (1)), stage (steepQ * angle (3)), stage (steepQ * angle (5)),
                         stage (steepQ * angle (7)) });
    else if (decibelsPerOctave == 24)
        stages.design ({ stage (q * angle (2)), stage (q * angle (6)) });
    else
        stages.design ({ stage (q) });
}

void CascadeFilterKernel::tuneStateVariable (juce::dsp::StateVariableTPTFilterType output,
                                             const FilterSettings& settings) noexcept
{
    stateVariable.setType (output);
    // The filter needs a cutoff below half the sample rate.
    stateVariable.setCutoffFrequency (limitFilterFrequency (settings.cutoff, sampleRate));
    stateVariable.setResonance (InletDefinitions::qRangeNarrow.convertFrom0to1 (settings.resonance));
}

void CascadeFilterKernel::tuneLadder (juce::dsp::LadderFilterMode mode, const FilterSettings& settings) noexcept
{
    const auto resonance = InletDefinitions::resonanceRange.convertFrom0to1 (settings.resonance);

    ladder.setMode (mode);
    ladder.setCutoffFrequencyHz (limitFilterFrequency (settings.cutoff, sampleRate));
    ladder.setDrive (InletDefinitions::qRangeHigh.convertFrom0to1 (settings.amount));

    // The detour restarts the ladder's ramp at every update, so the band-pass eases into a new resonance.
    if (mode == juce::dsp::LadderFilterMode::BPF24)
        ladder.setResonance (0.5f + 0.5f * resonance);

    ladder.setResonance (resonance);

    // It has no earlier tuning to glide from.
    if (! std::exchange (ladderIsTuned, true))
        ladder.reset();
}
} // namespace Korvanth
