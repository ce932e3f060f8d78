#pragma once

#include "support/Rig.h"

namespace Korvanth::Testing
{
inline constexpr auto clockStep = 1.0f / (1 << 20);

/** A slow ramp: a sample divided by clockStep is its index, so what comes out of a delay tells when it went in. */
inline Audio clockSignal (int length, int firstIndex = 0)
{
    auto audio = silence (length);

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (int i = 0; i < length; ++i)
            audio.setSample (channel, i, static_cast<float> (firstIndex + i) * clockStep);

    return audio;
}
} // namespace Korvanth::Testing
