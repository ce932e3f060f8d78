#pragma once

#include "engines/filter/CascadeFilterKernel.h"
#include "engines/filter/ComboFilterKernel.h"
#include "engines/filter/ShelfFilterKernel.h"

namespace Korvanth
{
/** All 45 filter types: the three kernels, of which the type picks one. The other two keep their state. */
class FilterKernels
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset() noexcept;
    void updateCoefficients (const FilterSettings& settings) noexcept;
    void process (StereoBlock block) noexcept;

    /** For the types that are made of sections: all but the state-variable and ladder ones. */
    double magnitudeAt (double hertz) const noexcept;

private:
    template <typename Self, typename Function>
    static auto withKernel (Self& self, Function&& function) noexcept;

    FilterType type = FilterType::lowPass6;
    CascadeFilterKernel cascade;
    ShelfFilterKernel shelf;
    ComboFilterKernel combo;
};
} // namespace Korvanth
