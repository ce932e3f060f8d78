/*
 * Runs up to six filter sections one after the other on a stereo block, and computes the gain of
 * the whole chain at a frequency. design turns a list of wanted shapes into coefficients at the
 * stored sample rate, so prepare has to come first. process then filters in place and afterwards
 * checks the sections' states against a limit that follows the input's level. If one section
 * exceeds it, the states of all running ones are cleared while their coefficients stay. A chain
 * without sections leaves the audio as it is and has a gain of 1.
 */
#include "engines/filter/SectionChain.h"

#include "core/Limits.h"

#include <span>

namespace Korvanth
{
namespace
{
/** The squared magnitude of c0 + c1/z + c2/z^2, in a form that stays precise at low frequencies. */
double squaredMagnitude (double c0, double c1, double c2, double halfAngleSineSquared) noexcept
{
    // With phi = sin^2(w/2), cos w is 1 - 2 phi, which turns the usual cosine terms into powers of
    // phi. For c0 = c1 = 1 and c2 = 0 at half the sample rate, phi is 1 and the result is 4 - 4 =
    // 0.
    const auto phi = halfAngleSineSquared;
    const auto squared =
        juce::square (c0 + c1 + c2) - 4.0 * (c0 * c1 + 4.0 * c0 * c2 + c1 * c2) * phi + 16.0 * c0 * c2 * phi * phi;

    // Rounding can push a value near zero slightly below it, and the square root in magnitudeAt
    // would then give NaN.
    return std::max (squared, 0.0);
}
} // namespace

void SectionChain::reset() noexcept
{
    // The sample rate is kept, so a new design is enough to start again; until then the chain
    // passes audio through.
    sections = {};
    sectionCount = 0;
    inputPeak = 0.0f;
}

void SectionChain::design (std::initializer_list<SectionDesign> designs) noexcept
{
    // The check exists in debug builds only, so a caller must keep to six designs itself.
    jassert (designs.size() <= maxSections);
    sectionCount = 0;

    for (const auto& wanted : designs)
        sections[sectionCount++].design (wanted, sampleRate);
}

void SectionChain::process (StereoBlock block) noexcept
{
    if (sectionCount == 0)
        return;

    // The limit has to be taken first, since the sections overwrite the block that it measures.
    const auto limit = nextStateLimit (block);
    const auto running = std::span (sections).first (sectionCount);

    for (auto& section : running)
        section.process (block);

    // All are cleared, since what rings on in one section would start the next anew.
    if (! std::ranges::all_of (running, [limit] (const Section& section) { return section.staysWithin (limit); }))
        for (auto& section : running)
            section.s1 = section.s2 = {};
}

// Every design is stable, but a fast back and forth between two can pump a section up, or keep it ringing for ever.
float SectionChain::nextStateLimit (StereoBlock input) noexcept
{
    // Beyond the thump of one jump of the cutoff, and as slow as the longest ring of any design.
    constexpr auto greatestGain = 1.0e4f;
    constexpr auto ringSeconds = 0.135;

    // The longer the block, the more the held peak falls. At 48000 Hz the ring time is 6480
    // samples, so a silent block of 648 divides the peak by 1.1, and a peak of 1 becomes about
    // 0.91.
    const auto fall = 1.0 + static_cast<double> (input.getNumSamples()) / (ringSeconds * sampleRate);
    const auto range = input.findMinAndMax();

    // A louder input raises the peak at once. In silence it sinks block by block, and the limit
    // with it, so a ring that does not die away by itself ends up above the limit and is cleared.
    inputPeak = std::max ({ inputPeak / static_cast<float> (fall), -range.getStart(), range.getEnd() });
    return greatestGain * inputPeak;
}

double SectionChain::magnitudeAt (double hertz) const noexcept
{
    // The argument is half the angle per sample: a quarter of the sample rate gives sin^2(pi / 4)
    // = 0.5.
    const auto phi = juce::square (std::sin (juce::MathConstants<double>::pi * hertz / sampleRate));
    auto squared = 1.0;

    for (size_t i = 0; i < sectionCount; ++i)
    {
        const auto& section = sections[i];
        // The leading 1.0 below is the coefficient a0, by which setCoefficients has already
        // divided the others. Gains in series multiply, and so do their squares, which leaves one
        // root for the end.
        squared *= squaredMagnitude (section.b0, section.b1, section.b2, phi)
                   / squaredMagnitude (1.0, section.a1, section.a2, phi);
    }

    return std::sqrt (squared);
}

void SectionChain::Section::design (const SectionDesign& wanted, double rate) noexcept
{
    using Make = juce::dsp::IIR::ArrayCoefficients<float>;
    using enum SectionShape;

    // The limit depends on the sample rate, so one design can end up with different frequencies at
    // different rates.
    const auto hertz = limitFilterFrequency (wanted.frequency, rate);
    const auto q = wanted.q;

    switch (wanted.shape)
    {
        // The size of the returned array picks the overload of setCoefficients and thereby the
        // order: four values for the first two shapes, six for the rest.
        case firstOrderLowPass: return setCoefficients (Make::makeFirstOrderLowPass (rate, hertz));
        case firstOrderHighPass: return setCoefficients (Make::makeFirstOrderHighPass (rate, hertz));
        case lowPass: return setCoefficients (Make::makeLowPass (rate, hertz, q));
        case highPass: return setCoefficients (Make::makeHighPass (rate, hertz, q));
        case bandPass: return setCoefficients (Make::makeBandPass (rate, hertz, q));
        case notch: return setCoefficients (Make::makeNotch (rate, hertz, q));
        case peak: return setCoefficients (Make::makePeakFilter (rate, hertz, q, wanted.gainFactor));
        case lowShelf: return setCoefficients (Make::makeLowShelf (rate, hertz, q, wanted.gainFactor));
        case highShelf: return setCoefficients (Make::makeHighShelf (rate, hertz, q, wanted.gainFactor));
    }
}

void SectionChain::Section::setCoefficients (const std::array<float, 4>& firstOrder) noexcept
{
    // The array holds b0, b1, a0, a1, and dividing by a0 saves a multiplication for each sample.
    const auto scale = 1.0f / firstOrder[2];
    b0 = firstOrder[0] * scale;
    b1 = firstOrder[1] * scale;
    a1 = firstOrder[3] * scale;
    // Zeros here let a first-order section run through the same loop as a second-order one, with
    // s2 staying at zero.
    b2 = a2 = 0.0f;
    setOrder (1);
}

void SectionChain::Section::setCoefficients (const std::array<float, 6>& secondOrder) noexcept
{
    const auto scale = 1.0f / secondOrder[3];
    b0 = secondOrder[0] * scale;
    b1 = secondOrder[1] * scale;
    b2 = secondOrder[2] * scale;
    a1 = secondOrder[4] * scale;
    a2 = secondOrder[5] * scale;
    setOrder (2);
}

void SectionChain::Section::setOrder (int newOrder) noexcept
{
    // With an unchanged order the state is kept, so the coefficients can move while the section is
    // sounding.
    if (std::exchange (order, newOrder) != newOrder)
        s1 = s2 = {};
}

void SectionChain::Section::process (StereoBlock block) noexcept
{
    // A local copy can stay in registers: the compiler need not fear that the samples overlap it.
    auto local = *this;

    processFrames (block,
                   [&local] (size_t channel, float input)
                   {
                       // A transposed direct form II. The output needs the old s1 and the new s1
                       // needs the old s2, so these three lines cannot change places.
                       const auto output = input * local.b0 + local.s1[channel];
                       local.s1[channel] = input * local.b1 - output * local.a1 + local.s2[channel];
                       local.s2[channel] = input * local.b2 - output * local.a2;
                       return output;
                   });

    // Only the states changed in the local copy; without writing them back the next block would go
    // on from an outdated state.
    s1 = flushedToZero (local.s1);
    s2 = flushedToZero (local.s2);
}

bool SectionChain::Section::staysWithin (float limit) const noexcept
{
    // A NaN in a state makes the comparison false, so it counts as beyond the limit and is cleared
    // as well.
    return std::abs (s1[0]) + std::abs (s2[0]) <= limit && std::abs (s1[1]) + std::abs (s2[1]) <= limit;
}
} // namespace Korvanth
