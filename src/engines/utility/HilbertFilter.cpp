/*
 * Turns an analogue prototype into the digital coefficients that the header's step() runs for each
 * sample. prepare() has to run before any audio, as the coefficients start at zero, and it leaves
 * the filter's state alone, which reset() clears.
 */
#include "engines/utility/HilbertFilter.h"

#include <algorithm>

namespace Korvanth
{
namespace
{
/** In the s-plane, for a pass band that ends at a frequency of 1. */
struct Section
{
    std::complex<float> pole, coefficient;
};

// The poles all have negative real parts, so they decay, and positive imaginary parts, so they
// ring on the positive side of the spectrum only.
constexpr Section prototype[] {
    { { -0.00495335972f, 0.00925798807f }, { -0.000224352087f, 0.00543499039f } },
    { { -0.0178594906f, 0.0273493733f }, { 0.0107500562f, -0.0173890684f } },
    { { -0.0413714387f, 0.0744756907f }, { -0.0456795879f, 0.0229166932f } },
    { { -0.0882148445f, 0.178349674f }, { 0.112825006f, 0.00278413668f } },
    { { -0.179229662f, 0.396013409f }, { -0.208067581f, -0.104628958f } },
    { { -0.338261813f, 0.829229534f }, { 0.287178367f, 0.336192399f } },
    { { -0.557688713f, 1.61298537f }, { -0.254675299f, -0.683033884f } },
    { { -0.735157728f, 2.79987407f }, { 0.0481081828f, 0.954061568f } },
    { { -0.719057381f, 4.16396189f }, { 0.22786136f, -0.891273558f } },
    { { -0.517871022f, 5.29724836f }, { -0.365411848f, 0.52508831f } },
    { { -0.280197471f, 5.99598598f }, { 0.280729055f, -0.155131206f } },
    { { -0.0852751359f, 6.30484915f }, { -0.0935061797f, 0.00512245856f } },
};

constexpr auto prototypeDirectGain = 0.000524114f;
} // namespace

void HilbertFilter::prepare (double sampleRate, float passbandGain) noexcept
{
    static_assert (std::size (prototype) == sectionCount);

    constexpr auto highestHz = 20000.0f, highestShareOfSampleRate = 0.46f;
    // The band edge as a share of the sample rate: 20000 / 48000 is about 0.417, but at 32000 Hz
    // the share of 0.625 is cut to 0.46, below Nyquist.
    const auto scale = std::min (highestShareOfSampleRate, highestHz / static_cast<float> (sampleRate));

    for (size_t k = 0; k < sectionCount; ++k)
    {
        const auto coefficient = prototype[k].coefficient * scale * passbandGain;
        // The exponential maps an s-plane pole to the z-plane, where a negative real part becomes
        // a magnitude below 1.
        const auto pole = std::exp (prototype[k].pole * scale);

        coeffRe[k] = coefficient.real();
        coeffIm[k] = coefficient.imag();
        poleRe[k] = pole.real();
        poleIm[k] = pole.imag();
    }

    direct = prototypeDirectGain * scale * passbandGain;
}
} // namespace Korvanth
