#pragma once

#include "core/InletDefinitions.h"

#include <juce_graphics/juce_graphics.h>
#include <span>

namespace Korvanth
{
/** One channel's frequency response as the filter's and the flanger's viewers show it: a filled, outlined shape. */
class ResponseCurve
{
public:
    /** A curve's height: 0 at the top, for +36 dB, and 1 at the bottom, for -36 dB. */
    static float depthOf (float decibels) noexcept { return (36.0f - decibels) / 72.0f; }

    /** How far a pan control leans towards a channel, in 0..1. */
    static float leanTowards (size_t channel, float pan) noexcept { return channel == 0 ? 1.0f - pan : pan; }

    /** Builds the shape from points that run from left to right. They are kept inside the area, which lies at 0, 0. */
    void build (juce::Rectangle<float> area, int pointCount, const std::function<juce::Point<float> (int)>& pointAt);

    /** The fill has a colour down to a height, and from there fades to a faint grey at the bottom. */
    void paint (juce::Graphics& g, juce::Colour colour, float fadeTop) const;

private:
    juce::Path shape;
    float bottom = 0.0f;
};

/** Turns an impulse response into the magnitudes of a frequency response. */
class ImpulseSpectrum
{
public:
    /** How the viewers prepare their kernels, whatever the host does. */
    static constexpr juce::dsp::ProcessSpec spec { InletDefinitions::defaultSampleRate,
                                                   InletDefinitions::defaultBlockSize, InletDefinitions::channelCount };

    static constexpr int impulseLength = 2048;
    static constexpr int fftOrder = 10;

    /** The bins up to the Nyquist frequency, and then one of silence, which takes the curve down to the bottom. */
    static constexpr int binCount = (1 << fftOrder) / 2 + 2;

    /** Where a bin is drawn: a logarithmic scale, with 0 at the left edge and the right edge at about 0.77. */
    static float positionOf (int bin) noexcept;

    /** Transforms the first half of the response. The first binCount values are then the magnitudes. */
    void transform (std::span<float, impulseLength> response) const noexcept
    {
        fft.performFrequencyOnlyForwardTransform (response.data(), true);
    }

private:
    juce::dsp::FFT fft { fftOrder };
};
} // namespace Korvanth
