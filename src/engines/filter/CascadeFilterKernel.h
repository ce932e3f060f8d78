/*
 * Offers three kinds of filter behind one set of calls: prepare, then reset, then
 * updateCoefficients ahead of process.
 */
#pragma once

#include "engines/filter/FilterSettings.h"
#include "engines/filter/SectionChain.h"

namespace Korvanth
{
/** The filter's first list: cascades of like sections, the state-variable filter and the ladder. */
class CascadeFilterKernel
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset() noexcept;
    // Also completes a reset, as the ladder is cleared here on its first tuning.
    void updateCoefficients (const FilterSettings& settings) noexcept;
    void process (StereoBlock block) noexcept;

    /** Of the cascade last designed. */
    double magnitudeAt (double hertz) const noexcept { return stages.magnitudeAt (hertz); }

private:
    void designCascade (SectionShape shape, int decibelsPerOctave, const FilterSettings& settings) noexcept;
    void tuneStateVariable (juce::dsp::StateVariableTPTFilterType output, const FilterSettings& settings) noexcept;
    void tuneLadder (juce::dsp::LadderFilterMode mode, const FilterSettings& settings) noexcept;

    // Decides which filter process runs, so it must match the one last tuned.
    FilterType type = FilterType::lowPass6;
    double sampleRate = InletDefinitions::defaultSampleRate;
    SectionChain stages;
    juce::dsp::StateVariableTPTFilter<float> stateVariable;
    juce::dsp::LadderFilter<float> ladder;
    // False from reset until tuneLadder runs, which then skips the glide.
    bool ladderIsTuned = false;
};
} // namespace Korvanth
