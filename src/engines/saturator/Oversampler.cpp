/*
 * Doubles a block's rate in each stage and brings it back down, with FIR filters that skip the
 * zero taps of a half-band design. On the way up each stage fills its own buffer from the one
 * before. The caller changes the last buffer in place, and the way down reads it and reuses the
 * lower ones, so the two calls belong together, up first, with equal block lengths. Each filter
 * carries its past from block to block at the front of its buffers.
 */
#include "engines/saturator/Oversampler.h"

namespace Korvanth
{
Oversampler::Oversampler (int stageCount)
{
    // A later stage has a wide empty band above the signal, and gets by with a shorter filter.
    for (int i = 0; i < stageCount; ++i)
    {
        const auto widthScale = i == 0 ? 0.5f : 1.0f;
        const auto relaxationDb = 10.0f * static_cast<float> (i);

        // Stage 0 gets widths of 0.05 and 0.06 at -90 and -75 dB, and stage 1 gets 0.10 and 0.12
        // at -80 and -65 dB.
        stages.push_back ({ .up = { 0.10f * widthScale, -90.0f + relaxationDb },
                            .down = { 0.12f * widthScale, -75.0f + relaxationDb },
                            .buffer = {} });
    }
}

void Oversampler::prepare (size_t maximumBlockSize)
{
    for (auto length = maximumBlockSize; auto& stage : stages)
    {
        // The filters are sized for the stage's low rate and the buffer for its high rate: a
        // maximum of 512 gives 512 and 1024, then 1024 and 2048.
        stage.up.prepare (length);
        stage.down.prepare (length);
        length *= 2;
        stage.buffer.setSize (InletDefinitions::channelCount, static_cast<int> (length));
    }
}

void Oversampler::reset() noexcept
{
    for (auto& stage : stages)
    {
        stage.up.reset();
        stage.down.reset();
    }
}

StereoBlock Oversampler::processSamplesUp (StereoBlock block) noexcept
{
    for (auto& stage : stages)
    {
        const auto doubled = stage.highRateBlock (2 * block.getNumSamples());
        stage.up.interpolate (block, doubled);
        block = doubled;
    }

    return block;
}

void Oversampler::processSamplesDown (StereoBlock block) noexcept
{
    for (auto i = stages.size(); i-- > 0;)
    {
        // The low-rate length of stage i. For a block of 512 and two stages, stage 1 turns 2048
        // samples into 1024 in stage 0's buffer, and stage 0 turns those into the block's 512.
        const auto length = block.getNumSamples() << i;
        stages[i].down.decimate (stages[i].highRateBlock (2 * length),
                                 i == 0 ? block : stages[i - 1].highRateBlock (length));
    }
}

Oversampler::HalfBandFilter::HalfBandFilter (float transitionWidth, float stopBandDb)
{
    const auto design =
        juce::dsp::FilterDesign<float>::designFIRLowpassHalfBandEquirippleMethod (transitionWidth, stopBandDb);
    const auto* coefficients = design->getRawCoefficients();

    historyLength = design->getFilterOrder() / 2;
    centreTap = coefficients[historyLength];

    // Every other coefficient of a half-band filter is zero, apart from the centre, and by
    // symmetry half of the rest will do. An order of 10 gives a history of 5, taps from 0, 2 and
    // 4, and the centre at 5.
    for (size_t i = 0; i < historyLength; i += 2)
        taps.push_back (coefficients[i]);
}

void Oversampler::HalfBandFilter::prepare (size_t maximumBlockSize)
{
    for (auto* buffer : { &evenSamples, &oddSamples })
        buffer->setSize (InletDefinitions::channelCount,
                         static_cast<int> (historyLength + maximumBlockSize + runLength));

    reset();
}

void Oversampler::HalfBandFilter::reset() noexcept
{
    evenSamples.clear();
    oddSamples.clear();
}

void Oversampler::HalfBandFilter::interpolate (StereoBlock input, StereoBlock output) noexcept
{
    const auto length = input.getNumSamples();

    for (size_t channel = 0; channel < input.getNumChannels(); ++channel)
    {
        auto* even = evenSamples.getWritePointer (static_cast<int> (channel));
        auto* result = output.getChannelPointer (channel);

        // Twice the level makes up for the zeros between the samples.
        juce::FloatVectorOperations::multiply (even + historyLength, input.getChannelPointer (channel), 2.0f, length);

        for (size_t start = 0; start < length; start += runLength)
        {
            const auto run = filterRun (even + start);

            for (auto i = start; i < std::min (start + runLength, length); ++i)
            {
                result[2 * i] = run[i - start];
                // These samples meet only the centre tap, which makes them a plain delay. With a
                // history of 5 and 3 taps, the newest input is even[i + 5], and even[i + 3] lies
                // two samples behind it.
                result[2 * i + 1] = centreTap * even[i + taps.size()];
            }
        }

        keepHistory (even, length);
    }
}

void Oversampler::HalfBandFilter::decimate (StereoBlock input, StereoBlock output) noexcept
{
    const auto length = output.getNumSamples();

    for (size_t channel = 0; channel < output.getNumChannels(); ++channel)
    {
        auto* even = evenSamples.getWritePointer (static_cast<int> (channel));
        auto* odd = oddSamples.getWritePointer (static_cast<int> (channel));
        const auto* source = input.getChannelPointer (channel);
        auto* result = output.getChannelPointer (channel);

        for (size_t i = 0; i < length; ++i)
        {
            even[historyLength + i] = source[2 * i];
            odd[historyLength + i] = source[2 * i + 1];
        }

        for (size_t start = 0; start < length; start += runLength)
        {
            const auto run = filterRun (even + start);

            // One sample further back than in interpolate, because odd holds the later sample of
            // each pair.
            for (auto i = start; i < std::min (start + runLength, length); ++i)
                result[i] = run[i - start] + centreTap * odd[i + taps.size() - 1];
        }

        keepHistory (even, length);
        keepHistory (odd, length);
    }
}

auto Oversampler::HalfBandFilter::filterRun (const float* oldest) const noexcept -> std::array<float, runLength>
{
    const auto* newest = oldest + historyLength;
    std::array<float, runLength> sums {};

    // Each tap serves two samples equally far from the ends, and the pointers then move towards
    // each other. An odd history makes the pairs come out even: 5 past samples and the current one
    // for 3 taps.
    for (const auto tap : taps)
    {
        for (size_t i = 0; i < runLength; ++i)
            sums[i] += (oldest[i] + newest[i]) * tap;

        ++oldest;
        --newest;
    }

    return sums;
}

void Oversampler::HalfBandFilter::keepHistory (float* buffer, size_t blockLength) const noexcept
{
    // A block shorter than the history works too: after 16 new samples with a history of 41, the
    // 25 youngest old ones move down and stay. The ranges may then overlap, which a forward copy
    // towards the front allows.
    std::copy (buffer + blockLength, buffer + blockLength + historyLength, buffer);
}
} // namespace Korvanth
