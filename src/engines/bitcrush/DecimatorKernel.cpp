/*
 * Degrades a stereo block in place: a quantiser for two of the three families, a sample-and-hold,
 * then the delay and low-pass that the shape asks for. The variant's quotient by typesPerList
 * picks the family and its remainder the row of shapes. Call prepare before reset, and both before
 * process. Counters and held samples carry over from block to block, so a hold may span several.
 */
#include "engines/bitcrush/DecimatorKernel.h"

#include "core/EffectDefinitions.h"
#include "engines/kit/Frames.h"
#include "engines/kit/Frequencies.h"

namespace Korvanth
{
namespace
{
// The order matters: process casts the quotient to this type, so moving an entry changes what a
// variant number means. The same goes for the rows of shapes.
enum class Family
{
    plain,
    steps,
    eighths
};

enum class Hold
{
    plain,
    saw,
    triangle
};

enum class Spread
{
    none,
    wide,
    mesh
};

struct Shape
{
    Hold hold = Hold::plain;
    Spread spread = Spread::none;
    bool hasLowPass = false;
};

constexpr std::array<Shape, InletBitcrushDefinitions::typesPerList> shapes { {
    {},
    { .hold = Hold::saw },
    { .hold = Hold::triangle },
    { .hasLowPass = true },
    { .hold = Hold::saw, .hasLowPass = true },
    { .hold = Hold::triangle, .hasLowPass = true },
    { .spread = Spread::wide },
    { .spread = Spread::mesh },
    { .spread = Spread::wide, .hasLowPass = true },
    { .spread = Spread::mesh, .hasLowPass = true },
} };

/** In samples. The part that the rate sweeps grows with the square of the sample rate. */
float holdLengthOf (Hold hold, float rate, float sampleRate) noexcept
{
    constexpr auto shortestSeconds = 0.00005f, referenceSampleRate = 44100.0f;
    const auto sweptSeconds = hold == Hold::saw ? 0.0005f : 0.00125f;

    // A higher rate shortens the hold. At 44.1 kHz the plain shape goes from about 57.3 samples at
    // rate 0 to 2.2 at rate 1; the saw starts from about 24.3.
    return (1.0f - rate) * (sampleRate / referenceSampleRate) * sampleRate * sweptSeconds
           + sampleRate * shortestSeconds;
}

float delayAndSoften (SampleRing& line, float input, float delay) noexcept
{
    constexpr auto level = 0.85f;

    // Read before the push, so a frame never hears its own input. Only the input is stored, not
    // the output, so there is one delayed copy at 0.85 and no feedback.
    const auto output = line.read (delay);
    line.push (input * level);
    return output;
}
} // namespace

void DecimatorKernel::prepare (const juce::dsp::ProcessSpec& spec)
{
    // The longest mesh delay is 0.095 s, on the right at full warp, so the line must hold more
    // than that.
    constexpr auto maximumDelaySeconds = 0.1, meshRampSeconds = 0.01;

    sampleRate = static_cast<float> (spec.sampleRate);
    lowPass.prepare (spec);
    delayLine.prepare (static_cast<int> (maximumDelaySeconds * spec.sampleRate));

    for (auto* delay : { &meshDelayLeft, &meshDelayRight })
        delay->reset (spec.sampleRate, meshRampSeconds);
}

void DecimatorKernel::reset (float warp) noexcept
{
    randomGain = stepDrawCounter = eighthDrawCounter = 0.0f;
    heldLeft = heldRight = 0.0f;
    period = stepCounter = 0;
    rising = true;
    delayLine.clear();
    lowPass.reset();

    // Stored first, because updateMeshTargets reads it from the settings. The delays then jump to
    // their targets rather than glide from old ones.
    settings.warp = warp;
    updateMeshTargets();

    for (auto* delay : { &meshDelayLeft, &meshDelayRight })
        delay->setCurrentAndTargetValue (delay->getTargetValue());
}

void DecimatorKernel::updateMeshTargets() noexcept
{
    // Truncated to whole samples, though the glide between targets passes through fractions. At
    // warp 0.5 both sides are 65 ms; below that the left is longer, above it the right.
    const auto samplesFor = [this] (float shortestSeconds, float sweptSeconds)
    { return std::trunc (sampleRate * settings.warp * sweptSeconds + sampleRate * shortestSeconds); };

    meshDelayLeft.setTargetValue (samplesFor (0.045f, 0.04f));
    meshDelayRight.setTargetValue (samplesFor (0.035f, 0.06f));
}

void DecimatorKernel::process (StereoBlock block, int variant, Settings newSettings) noexcept
{
    settings = newSettings;
    // With ten types to a list, variant 14 is family 1, the steps, and row 4, a saw hold with a
    // low-pass.
    const auto& shape = shapes[static_cast<size_t> (variant % InletBitcrushDefinitions::typesPerList)];
    const auto holdLength = holdLengthOf (shape.hold, settings.rate, sampleRate);

    switch (static_cast<Family> (variant / InletBitcrushDefinitions::typesPerList))
    {
        case Family::plain: break;
        case Family::steps: randomStepQuantise (block); break;
        case Family::eighths: randomEighthQuantise (block); break;
    }

    switch (shape.hold)
    {
        case Hold::plain: hold (block, [&] { return stepPlain (holdLength); }); break;
        case Hold::saw: hold (block, [&] { return stepSaw (holdLength); }); break;
        case Hold::triangle: hold (block, [&] { return stepTriangle (holdLength); }); break;
    }

    switch (shape.spread)
    {
        case Spread::none: break;
        case Spread::wide: applyWideDelay (block); break;
        case Spread::mesh: applyMeshDelay (block); break;
    }

    if (shape.hasLowPass)
        applyLowPass (block);
}

void DecimatorKernel::randomStepQuantise (StereoBlock block) noexcept
{
    constexpr auto stepsPerUnit = 10.0f, gainLimit = 0.01f;
    // Counted in samples of either channel. At 44.1 kHz and rate 1 this is 44.1, so a new gain is
    // drawn on every 46th call.
    const auto drawInterval = sampleRate * settings.rate * 0.001f;

    processFrames (block,
                   [&] (size_t, float sample)
                   {
                       const auto gain = nextRandomGain (stepDrawCounter, drawInterval, gainLimit);
                       return std::round ((sample + sample * gain) * stepsPerUnit) / stepsPerUnit;
                   });
}

void DecimatorKernel::randomEighthQuantise (StereoBlock block) noexcept
{
    constexpr auto stepsPerUnit = 8.0f, gainLimit = 0.1f;
    const auto drawInterval = sampleRate * settings.rate * 0.1f + sampleRate * 0.1f;

    processFrames (block,
                   [&] (size_t, float sample)
                   {
                       const auto doubled = 2.0f * sample;
                       const auto gain = nextRandomGain (eighthDrawCounter, drawInterval, gainLimit);
                       // Truncation pulls towards zero: with no random gain, 0.3 doubles to 0.6
                       // and becomes 0.5, and anything below 0.0625 falls silent. Doubling can
                       // exceed the input's range, but hold clamps the samples it picks up.
                       return std::trunc ((doubled + doubled * gain) * stepsPerUnit) / stepsPerUnit;
                   });
}

float DecimatorKernel::nextRandomGain (float& counter, float interval, float limit) noexcept
{
    if (counter++ > interval)
    {
        // The remainder lies from 0 up to the limit, so the gain never lowers a level: 0.537 with
        // a limit of 0.1 gives 0.037. Both quantisers share the result, but each has its own
        // counter.
        randomGain = std::fmod (random.nextFloat(), limit);
        counter = 0.0f;
    }

    return randomGain;
}

template <typename IsDue>
void DecimatorKernel::hold (StereoBlock block, IsDue&& isDue) noexcept
{
    forEachFrame (block,
                  [&] (float& left, float& right)
                  {
                      // Ask exactly once a frame, since the answer also advances the counters.
                      // Both channels are picked up together.
                      if (isDue())
                      {
                          heldLeft = clampBipolar (left);
                          heldRight = clampBipolar (right);
                      }

                      left = heldLeft;
                      right = heldRight;
                  });
}

bool DecimatorKernel::stepPlain (float holdLength) noexcept
{
    // Holds for the length rounded up: 2.2 gives three frames. After a reset the period starts at
    // 0 and the output stays silent until the first pick.
    const auto isDue = static_cast<float> (period) >= holdLength;
    period = isDue ? 1 : period + 1;
    return isDue;
}

bool DecimatorKernel::stepSaw (float holdLength) noexcept
{
    if (stepCounter++ < period)
        return false;

    stepCounter = 1;
    // Each hold is one frame longer than the last until the limit is reached: a length of 2.2
    // gives 1, 2, 3, 1, 2, 3.
    period = static_cast<float> (period) >= holdLength ? 1 : period + 1;
    return true;
}

bool DecimatorKernel::stepTriangle (float holdLength) noexcept
{
    if (stepCounter++ < period)
        return false;

    stepCounter = 1;

    if (rising)
        rising = static_cast<float> (period++) < holdLength;

    // Not an else: at the top the period rises and falls in one step, so the longest hold comes twice.
    if (! rising)
        rising = period-- <= 0;

    return true;
}

void DecimatorKernel::applyWideDelay (StereoBlock block) noexcept
{
    constexpr auto leftSeconds = 0.0001f, rightSeconds = 0.0025f;

    forEachFrame (block,
                  [&] (float& left, float& right)
                  {
                      left = delayAndSoften (delayLine.left, left, sampleRate * leftSeconds);
                      right = delayAndSoften (delayLine.right, right, sampleRate * rightSeconds);
                  });
}

void DecimatorKernel::applyMeshDelay (StereoBlock block) noexcept
{
    forEachFrame (block,
                  [&] (float& left, float& right)
                  {
                      // The glides advance only here, so they stand still while a variant without
                      // the mesh is in use.
                      left = delayAndSoften (delayLine.left, left, meshDelayLeft.getNextValue());
                      right = delayAndSoften (delayLine.right, right, meshDelayRight.getNextValue());
                  });
}

void DecimatorKernel::applyLowPass (StereoBlock block) noexcept
{
    const auto cutoff = cutoffFrequency (settings.rate);

    lowPass.setCutoffFrequency (limitFilterFrequency (cutoff, sampleRate));
    lowPass.setResonance (InletDefinitions::qRangeNarrow.convertFrom0to1 (settings.warp));

    processFrames (block, [this] (size_t channel, float sample)
                   { return lowPass.processSample (static_cast<int> (channel), sample); });
    // Clears tiny leftovers from the filter's state, which could otherwise decay into slow
    // denormal numbers.
    lowPass.snapToZero();
}
} // namespace Korvanth
