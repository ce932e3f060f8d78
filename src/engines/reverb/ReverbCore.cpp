/*
 * Runs a block in place through band limits, a small share of JUCE's reverb, an optional comb, the
 * delay network and a damping filter. A table row for each model gives the ranges, rates and
 * levels behind the controls. Processing stores its settings and the next updateSettings turns
 * them into network targets, so room and feedback trail by a block, while damping and the
 * network's level follow at once. Prepare has to come before reset, which loads a model and clears
 * all the stages.
 */
#include "engines/reverb/ReverbCore.h"

#include "core/EffectDefinitions.h"
#include "engines/kit/Frequencies.h"

namespace Korvanth
{
namespace
{
struct Model
{
    size_t channelCount = ReverbNetwork::maximumChannels;
    // Used twice: it shifts the octave over which the line lengths are spread, and it is added to
    // the room's milliseconds when the loop time is worked out.
    float offset;
    ReverbCore::Spans spans;
    juce::Reverb::Parameters juceReverb;
    // A line's modulation rate is size * slope + base. The first line of Hallway at full size gets
    // 3.065 + 3.46 = 6.525 Hz. Where both are zero, the modulation stands still.
    ReverbNetwork::PerChannel rateSlope {}, rateBase {}; // Hz
    bool hasComb = false;
    float outputGain = 1.0f;
};

// Rows are picked by position, so a new one has to stand where its mode index points. Fields left
// out keep the defaults of Model: six lines, no comb, unit gain and no modulation.
const std::array<Model, InletVERBDefinitions::modelList.size()> models { {
    // Verb Room
    { .offset = -0.5f,
      .spans = { .roomMs = { 60.0f, 90.0f }, .decaySeconds = { 0.5f, 80.0f, 0.0f, 0.25f } },
      .juceReverb = { .roomSize = 0.5f, .damping = 0.5f, .wetLevel = 1.0f, .dryLevel = 0.0f, .width = 0.5f },
      .rateSlope = { 1.056f, 0.513f, 0.052f, 0.514f, 1.057f, 0.0f },
      .rateBase = { 1.501f, 0.102f, 1.001f, 0.1001f, 1.002f, 0.0f } },
    // Ice Cave
    { .offset = 1.0f,
      .spans = { .roomMs = { 40.0f, 70.0f }, .decaySeconds = { 0.5f, 25.0f, 0.0f, 0.5f } },
      .juceReverb = { .roomSize = 0.125f, .damping = 0.0f, .wetLevel = 1.0f, .dryLevel = 0.0f, .width = 0.25f },
      .rateSlope = { 0.003f, 0.006f, 0.009f, 0.002f, 0.008f, 0.0f },
      .hasComb = true },
    // Hallway
    { .offset = -0.75f,
      .spans = { .roomMs = { 70.0f, 110.0f }, .decaySeconds = { 1.0f, 50.0f, 0.0f, 0.25f } },
      .juceReverb = { .roomSize = 0.5f, .damping = 0.8f, .wetLevel = 1.0f, .dryLevel = 0.0f, .width = 1.0f },
      .rateSlope = { 3.065f, 3.0725f, 4.08325f, 2.04325f, 1.08325f, 2.08325f },
      .rateBase = { 3.46f, 1.84f, 1.94f, 2.74f, 2.7f, 1.9f } },
    // Canyon Verb
    { .channelCount = 4,
      .offset = -1.0f,
      .spans = { .roomMs = { 30.0f, 90.0f }, .decaySeconds = { 0.5f, 25.0f, 0.0f, 0.5f } },
      .juceReverb = { .roomSize = 0.0f, .damping = 0.0f, .wetLevel = 1.0f, .dryLevel = 0.0f, .width = 0.25f },
      .rateSlope = { 0.401f, 1.0101f, 0.301f, 0.011f },
      .rateBase = { 0.001f, 0.001f, 0.501f, 0.001f } },
    // Tile Room
    { .offset = -1.0f,
      .spans = { .roomMs = { 10.0f, 20.0f }, .decaySeconds = { 0.1f, 0.25f, 0.0f, 0.5f } },
      .juceReverb = { .roomSize = 0.0f, .damping = 1.0f, .wetLevel = 0.0f, .dryLevel = 1.0f, .width = 0.0f },
      .outputGain = 1.9952623f }, // +6 dB
} };

const Model& modelAt (int index) noexcept
{
    return models[static_cast<size_t> (index)];
}

constexpr auto juceReverbProportion = 0.15f;
constexpr auto combSeconds = 0.002f;
} // namespace

const ReverbCore::Spans& ReverbCore::spansOf (int modelIndex) noexcept
{
    return modelAt (modelIndex).spans;
}

void ReverbCore::prepare (const juce::dsp::ProcessSpec& spec)
{
    constexpr auto lowestHz = 50.0f, highestHz = 12000.0f;

    sampleRate = static_cast<float> (spec.sampleRate);

    for (auto* filter : { &highPass, &lowPass, &dampingFilter })
        filter->prepare (spec);

    // Only this filter needs a type, as JUCE's first-order filter starts out as a low-pass. The
    // cutoffs are set after prepare, once the filters know the sample rate.
    highPass.setType (juce::dsp::FirstOrderTPTFilterType::highpass);
    highPass.setCutoffFrequency (limitFilterFrequency (lowestHz, sampleRate));
    lowPass.setCutoffFrequency (limitFilterFrequency (highestHz, sampleRate));

    juceReverb.prepare (spec);
    reverbMixer.prepare (spec);
    combLine.prepare (static_cast<int> (combSeconds * sampleRate));
    network.prepare (spec.sampleRate);
}

void ReverbCore::reset (int modelIndex, Settings newSettings) noexcept
{
    // The order matters: updateSettings reads the stored settings and the loaded model, and settle
    // jumps to the targets that it has set. Without settle, the room would still be gliding from
    // its old size for over a second.
    settings = newSettings;
    loadModel (modelIndex);
    updateSettings();
    network.settle();

    for (auto* filter : { &highPass, &lowPass, &dampingFilter })
        filter->reset();

    juceReverb.reset (modelAt (model).juceReverb);
    reverbMixer.reset (juceReverbProportion);
    combLine.clear();
}

void ReverbCore::selectModel (int modelIndex) noexcept
{
    // Loading empties the delay lines and draws new lengths, so doing it on each block would cut
    // off the tail every time.
    if (modelIndex != model)
        loadModel (modelIndex);
}

void ReverbCore::loadModel (int modelIndex) noexcept
{
    model = modelIndex;
    network.setupDelayTimes (modelAt (model).channelCount, modelAt (model).offset);
}

void ReverbCore::updateSettings() noexcept
{
    constexpr auto loopSecondsPerRoomMs = 0.0015f, decayDecibels = -60.0f;

    const auto& row = modelAt (model);
    const auto roomMs = row.spans.roomMs.convertFrom0to1 (settings.size);
    // The 60 dB of decay are shared equally among the loops. Tile Room with size and decay at 0
    // has a room of 10 ms, so a loop counts as (10 - 1) * 0.0015 = 0.0135 s. Its 0.1 s of decay
    // holds 7.4 loops, and each loses 8.1 dB, a gain of about 0.39. Room plus offset must stay
    // above zero; the smallest in the table is this 9.
    const auto loopsToDecay =
        row.spans.decaySeconds.convertFrom0to1 (settings.decay) / ((row.offset + roomMs) * loopSecondsPerRoomMs);

    ReverbNetwork::PerChannel rates;

    for (size_t i = 0; i < rates.size(); ++i)
        rates[i] = settings.size * row.rateSlope[i] + row.rateBase[i];

    network.setTargets (roomMs, juce::Decibels::decibelsToGain (decayDecibels / loopsToDecay), rates);
}

void ReverbCore::process (StereoBlock block, Settings newSettings) noexcept
{
    settings = newSettings;
    const auto& row = modelAt (model);

    forEachFrame (block,
                  [this] (float& left, float& right)
                  {
                      left = lowPass.processSample (0, highPass.processSample (0, left));
                      right = lowPass.processSample (1, highPass.processSample (1, right));
                  });

    // JUCE's reverb replaces the block, so the mixer needs its dry copy beforehand.
    reverbMixer.pushDry (block);
    juceReverb.process (block, row.juceReverb);
    reverbMixer.mixWet (block, juceReverbProportion);

    if (row.hasComb)
        applyComb (block);

    network.process (block, settings.decay);

    // The control is turned round: a damping of 0.25 asks for the cutoff at 0.75.
    const auto cutoff = cutoffFrequency (1.0f - settings.damping);
    dampingFilter.setCutoffFrequency (limitFilterFrequency (cutoff, sampleRate));

    forEachFrame (block,
                  [&] (float& left, float& right)
                  {
                      left = dampingFilter.processSample (0, left * row.outputGain);
                      right = dampingFilter.processSample (1, right * row.outputGain);
                  });
}

void ReverbCore::applyComb (StereoBlock block) noexcept
{
    // A feedback comb that gives out only the delayed signal. A click comes back after 2 ms, then
    // at -0.6 and 0.36 of its level at 2 ms intervals. An input of level 1 in step with the
    // feedback would build up to 1 / (1 - 0.6) = 2.5, but the clamp holds the line at 2.
    const auto comb = [delay = combSeconds * sampleRate] (SampleRing& line, float input)
    {
        constexpr auto feedback = 0.6f, limit = 2.0f;

        const auto output = line.read (delay);
        line.push (std::clamp (input - feedback * output, -limit, limit));
        return output;
    };

    forEachFrame (block,
                  [&] (float& left, float& right)
                  {
                      left = comb (combLine.left, left);
                      right = comb (combLine.right, right);
                  });
}
} // namespace Korvanth
