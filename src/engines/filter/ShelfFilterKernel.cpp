/*
 * Builds shelf, peak and notch filters from a single section, and steep Butterworth filters from a
 * high-pass chain followed by a low-pass chain. updateCoefficients decides from the type which of
 * the two structures is in use and designs only that one. process and magnitudeAt follow the same
 * decision until the next update. The structure not in use keeps its last design and state.
 */
#include "engines/filter/ShelfFilterKernel.h"

#include "engines/kit/Frequencies.h"

namespace Korvanth
{
namespace
{
void designButterworth (SectionChain& chain, SectionShape shape, float edge) noexcept
{
    // The Q of section k is 1 / (2 cos ((2k + 1) pi / 16)).
    chain.design ({ { shape, edge, 0.50979558f },
                    { shape, edge, 0.60134489f },
                    { shape, edge, 0.89997622f },
                    { shape, edge, 2.56291545f } });
}
} // namespace

void IIRCascadeBank::prepare (double sampleRate) noexcept
{
    highPass.prepare (sampleRate);
    lowPass.prepare (sampleRate);
}

void IIRCascadeBank::reset() noexcept
{
    highPass.reset();
    lowPass.reset();
}

void IIRCascadeBank::redesign (const FilterSettings& settings) noexcept
{
    const auto isBand = settings.type == FilterType::butterworthBandPass;
    // The band widens with the resonance. At a cutoff of 1000 Hz, a resonance of 0 gives 250 Hz to
    // each side, so 750 to 1250 Hz, and a resonance of 1 gives 750 Hz, so 250 to 1750 Hz. The
    // other two types have no width and put their edge on the cutoff.
    const auto halfWidth = isBand ? 0.25f * settings.cutoff * std::pow (3.0f, settings.resonance) : 0.0f;

    // An empty design turns a chain into a plain pass-through with a gain of 1, so process and
    // magnitudeAt need no case for the type.
    if (settings.type == FilterType::butterworthLowPass)
        highPass.design ({});
    else
        designButterworth (highPass, SectionShape::highPass, clampToAudible (settings.cutoff - halfWidth));

    if (settings.type == FilterType::butterworthHighPass)
        lowPass.design ({});
    else
        designButterworth (lowPass, SectionShape::lowPass, clampToAudible (settings.cutoff + halfWidth));
}

void IIRCascadeBank::process (StereoBlock block) noexcept
{
    highPass.process (block);
    lowPass.process (block);
}

double IIRCascadeBank::magnitudeAt (double hertz) const noexcept
{
    return highPass.magnitudeAt (hertz) * lowPass.magnitudeAt (hertz);
}

void ShelfFilterKernel::prepare (double sampleRate) noexcept
{
    single.prepare (sampleRate);
    bank.prepare (sampleRate);
}

void ShelfFilterKernel::reset() noexcept
{
    single.reset();
    bank.reset();
}

void ShelfFilterKernel::updateCoefficients (const FilterSettings& settings) noexcept
{
    const auto [type, cutoff, resonance, amount] = settings;
    // This relies on the three Butterworth types being the last of this kernel's list in
    // FilterType.
    usesBank = type >= FilterType::butterworthLowPass;

    if (usesBank)
        return bank.redesign (settings);

    const auto q = InletDefinitions::qRangeWide.convertFrom0to1 (resonance);

    // The notch takes no gain, so the amount has no effect on it. The peak uses the amount
    // directly, but the shelves use it reversed: 0.25 is converted as 0.75.
    if (type == FilterType::notch)
        single.design ({ { SectionShape::notch, cutoff, q } });
    else if (type == FilterType::peak)
        single.design (
            { { SectionShape::peak, cutoff, q, InletDefinitions::factorRangeFour.convertFrom0to1 (amount) } });
    else
        single.design ({ { type == FilterType::lowShelf ? SectionShape::lowShelf : SectionShape::highShelf, cutoff, q,
                           InletDefinitions::factorRangeTwo.convertFrom0to1 (1.0f - amount) } });
}

void ShelfFilterKernel::process (StereoBlock block) noexcept
{
    if (usesBank)
        bank.process (block);
    else
        single.process (block);
}

double ShelfFilterKernel::magnitudeAt (double hertz) const noexcept
{
    return usesBank ? bank.magnitudeAt (hertz) : single.magnitudeAt (hertz);
}
} // namespace Korvanth
