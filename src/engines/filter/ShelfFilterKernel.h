#pragma once

#include "engines/filter/FilterSettings.h"
#include "engines/filter/SectionChain.h"

namespace Korvanth
{
/** Eighth-order Butterworth filters: a high-pass, a low-pass, or a band between the two. */
class IIRCascadeBank
{
public:
    void prepare (double sampleRate) noexcept;
    void reset() noexcept;

    /** The resonance sets the width of the band. */
    void redesign (const FilterSettings& settings) noexcept;

    void process (StereoBlock block) noexcept;
    double magnitudeAt (double hertz) const noexcept;

private:
    SectionChain highPass, lowPass;
};

/** The filter's second list: the shelves, the peak, the notch and the Butterworth filters. */
class ShelfFilterKernel
{
public:
    void prepare (double sampleRate) noexcept;
    void reset() noexcept;
    void updateCoefficients (const FilterSettings& settings) noexcept;
    void process (StereoBlock block) noexcept;
    double magnitudeAt (double hertz) const noexcept;

private:
    bool usesBank = false;
    SectionChain single;
    IIRCascadeBank bank;
};
} // namespace Korvanth
