#pragma once

#include "engines/kit/Frames.h"

namespace Korvanth
{
enum class SectionShape
{
    firstOrderLowPass,
    firstOrderHighPass,
    lowPass,
    highPass,
    bandPass,
    notch,
    peak,
    lowShelf,
    highShelf
};

struct SectionDesign
{
    SectionShape shape;
    float frequency;
    float q = InletDefinitions::invSqrt2;
    float gainFactor = 1.0f;
};

/** Stereo IIR sections in series. It computes what juce::dsp::IIR::Filter does, but that class goes to the heap
    whenever its order changes.
*/
class SectionChain
{
public:
    void prepare (double newSampleRate) noexcept { sampleRate = newSampleRate; }

    /** Clears every section, and its design. */
    void reset() noexcept;

    /** Sets how many sections run, and their coefficients. A section keeps its state unless its order changes. */
    void design (std::initializer_list<SectionDesign> designs) noexcept;

    void process (StereoBlock block) noexcept;

    double magnitudeAt (double hertz) const noexcept;

private:
    static constexpr size_t maxSections = 6;

    struct Section
    {
        void setCoefficients (const std::array<float, 4>& firstOrder) noexcept;
        void setCoefficients (const std::array<float, 6>& secondOrder) noexcept;
        void setOrder (int newOrder) noexcept;
        void design (const SectionDesign& wanted, double rate) noexcept;
        void process (StereoBlock block) noexcept;
        bool staysWithin (float limit) const noexcept;

        float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
        int order = 1;
        StereoFrame s1 {}, s2 {};
    };

    float nextStateLimit (StereoBlock input) noexcept;

    std::array<Section, maxSections> sections;
    size_t sectionCount = 0;
    float inputPeak = 0.0f;
    double sampleRate = InletDefinitions::defaultSampleRate;
};
} // namespace Korvanth
