#pragma once

#include "engines/filter/FilterSettings.h"
#include "engines/filter/SectionChain.h"

namespace Korvanth
{
/** The filter's third list: two, three or six sections of different shapes in series. */
class ComboFilterKernel
{
public:
    void prepare (double sampleRate) noexcept { sections.prepare (sampleRate); }
    void reset() noexcept { sections.reset(); }
    void updateCoefficients (const FilterSettings& settings) noexcept;
    void process (StereoBlock block) noexcept { sections.process (block); }
    double magnitudeAt (double hertz) const noexcept { return sections.magnitudeAt (hertz); }

private:
    SectionChain sections;
};
} // namespace Korvanth
