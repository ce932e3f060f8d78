#pragma once

#include <array>
#include <complex>

namespace Korvanth
{
/** Passes the positive frequencies of one channel and stops the negative ones: twelve complex one-pole sections side
    by side, and a direct path.
*/
class HilbertFilter
{
public:
    void prepare (double sampleRate, float passbandGain) noexcept;
    void reset() noexcept { stateRe = stateIm = {}; }

    std::complex<float> processReal (float x) noexcept { return step<false> (x, 0.0f); }
    std::complex<float> processComplex (std::complex<float> z) noexcept { return step<true> (z.real(), z.imag()); }

private:
    static constexpr size_t sectionCount = 12, laneCount = 4;

    /** Real and imaginary parts lie apart, and are summed in lanes, so that the compiler can use vectors. */
    using Parts = std::array<float, sectionCount>;

    template <bool isComplex>
    std::complex<float> step (float inputRe, float inputIm) noexcept
    {
        for (size_t k = 0; k < sectionCount; ++k)
        {
            auto re = stateRe[k] * poleRe[k] - stateIm[k] * poleIm[k] + inputRe * coeffRe[k];
            auto im = stateRe[k] * poleIm[k] + stateIm[k] * poleRe[k] + inputRe * coeffIm[k];

            if constexpr (isComplex)
            {
                re -= inputIm * coeffIm[k];
                im += inputIm * coeffRe[k];
            }

            stateRe[k] = re;
            stateIm[k] = im;
        }

        return { direct * inputRe + sum (stateRe), direct * inputIm + sum (stateIm) };
    }

    static float sum (const Parts& parts) noexcept
    {
        std::array<float, laneCount> lanes;

        for (size_t i = 0; i < laneCount; ++i)
            lanes[i] = parts[i] + parts[i + laneCount] + parts[i + 2 * laneCount];

        return (lanes[0] + lanes[2]) + (lanes[1] + lanes[3]);
    }

    Parts coeffRe {}, coeffIm {}, poleRe {}, poleIm {}, stateRe {}, stateIm {};
    float direct = 0.0f;
};
} // namespace Korvanth
