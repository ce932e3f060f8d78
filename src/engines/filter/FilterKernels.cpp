/*
 * Picks one of three filter kernels by the current filter type and forwards the work to it.
 * updateCoefficients stores the type, and process and magnitudeAt go by that stored type, so the
 * coefficients have to be updated before the audio or the curve they are meant for. prepare and
 * reset reach all three kernels, because a later change of type brings in another one without
 * calling either.
 */
#include "engines/filter/FilterKernels.h"

#include "core/EffectDefinitions.h"

namespace Korvanth
{
// withKernel compares enum values, so the first type of each list must sit exactly where the
// counts of the earlier lists end.
static_assert (static_cast<int> (FilterType::lowShelf) == InletFLTRDefinitions::typeCountA);
static_assert (static_cast<int> (FilterType::lowHigh6)
               == InletFLTRDefinitions::typeCountA + InletFLTRDefinitions::typeCountB);

template <typename Self, typename Function>
auto FilterKernels::withKernel (Self& self, Function&& function) noexcept
{
    // Each test is a range in the enum's order: peak lies between lowShelf and lowHigh6 and goes
    // to shelf, while lowHigh6 itself goes to combo.
    if (self.type < FilterType::lowShelf)
        return function (self.cascade);

    return self.type < FilterType::lowHigh6 ? function (self.shelf) : function (self.combo);
}

void FilterKernels::prepare (const juce::dsp::ProcessSpec& spec)
{
    cascade.prepare (spec);
    shelf.prepare (spec.sampleRate);
    combo.prepare (spec.sampleRate);
}

void FilterKernels::reset() noexcept
{
    cascade.reset();
    shelf.reset();
    combo.reset();
}

void FilterKernels::updateCoefficients (const FilterSettings& settings) noexcept
{
    type = settings.type;
    withKernel (*this, [&] (auto& kernel) { kernel.updateCoefficients (settings); });
}

void FilterKernels::process (StereoBlock block) noexcept
{
    withKernel (*this, [&] (auto& kernel) { kernel.process (block); });
}

double FilterKernels::magnitudeAt (double hertz) const noexcept
{
    jassert (! isStateVariable (type) && ! isLadder (type));
    return withKernel (*this, [&] (const auto& kernel) { return kernel.magnitudeAt (hertz); });
}
} // namespace Korvanth
