#pragma once

#include "engines/kit/Blocks.h"
#include "engines/utility/HilbertFilter.h"

namespace Korvanth
{
/** Moves every frequency up or down by the same number of hertz, by single-sideband modulation. */
class FrequencyShifter
{
public:
    void prepare (double sampleRate) noexcept;
    void reset() noexcept;
    void processBlock (StereoBlock block, float shiftHz) noexcept;

private:
    struct Channel
    {
        float shift (float sample, float cosine, float sine) noexcept;

        HilbertFilter filterA; // makes the signal analytic
        HilbertFilter filterB; // removes what the shift has pushed below 0 Hz
    };

    std::array<Channel, InletDefinitions::channelCount> channels;
    float radiansPerHz = 0.0f;
    float phase = 0.0f; // radians
};
} // namespace Korvanth
