/*
 * Renders the host's audio through two parallel chains and mixes them back into the host's own
 * buffer. processBlock cuts the buffer into pieces no longer than the prepared maximum, and
 * processPiece takes each one through settling, the transition, the control updates and, while the
 * host plays, the audio stages. The stages share modulationContext: the macro and curve racks
 * publish into it at the end of a piece's control work, and the next piece's updates read it.
 * prepareToPlay has to come first, since it sizes the buffers and sets the piece length.
 */
#include "processor/TemplateProcessor.h"

#include "core/MakeArray.h"
#include "core/ProjectDefinition.h"
#include "processor/SavedState.h"

using namespace Korvanth;

namespace
{
constexpr int defaultEditorWidth = 842;
constexpr int defaultEditorHeight = 520;

int readEditorSize (ParameterState& state, const juce::Identifier& dimension, int defaultValue)
{
    return state.withTree (
        [&] (juce::ValueTree& tree) -> int {
            // Reading can add this child to the tree, without an undo step as there is no undo
            // manager. The default holds until setLastEditorSize has stored a value.
            return tree.getOrCreateChildWithName (SavedState::lastSizeType, nullptr)
                .getProperty (dimension, defaultValue);
        });
}

/** The transport some seconds into the host's block. */
Transport transportAfter (double seconds, const juce::AudioPlayHead::PositionInfo& position) noexcept
{
    Transport transport { .isPlaying = position.getIsPlaying() };

    // A missing tempo becomes 0 and fails the test, so Transport keeps its own default. The value
    // is narrowed to float before the test, so that a double too large for a float is turned down
    // as well.
    if (const auto bpm = static_cast<float> (position.getBpm().orFallback (0.0)); std::isfinite (bpm) && bpm > 0.0f)
        transport.bpm = bpm;

    const auto start = position.getPpqPosition().orFallback (0.0);
    // Quarter notes since the block began: 0.5 s at 120 bpm gives 1.0. A stopped transport stays
    // at the host's position for all pieces.
    const auto elapsed = transport.isPlaying ? seconds * transport.bpm / 60.0 : 0.0;

    // Tested as a float because refreshModulationContext narrows the position to one.
    if (const auto ppq = start + elapsed; std::isfinite (static_cast<float> (ppq)))
        transport.ppqPosition = ppq;

    return transport;
}

/** A block of so many samples, which moves the transport on only while the host plays. */
BlockSpan blockSpanOf (const Transport& transport, int samples, double sampleRate) noexcept
{
    // At 120 bpm and 48000 Hz a sample lasts about 0.0000417 quarter notes, so a piece of 480
    // samples spans 0.02. While stopped both lengths are 0.
    const auto sampleLength = transport.isPlaying ? transport.bpm / 60.0 / sampleRate : 0.0; // quarter notes

    return { .start = transport.ppqPosition, .length = samples * sampleLength, .sampleLength = sampleLength };
}

/** One such sample would stay in the filters and feedback lines for good. */
void silenceNonFiniteSamples (StereoBlock block) noexcept
{
    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
        for (auto& sample : std::span (block.getChannelPointer (channel), block.getNumSamples()))
            sample = std::isfinite (sample) ? sample : 0.0f;
}
} // namespace

TemplateProcessor::TemplateProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      parameterState (*this, createParameterLayout()),
      presetManager (*this, parameterState),
      graphPresetManagers (
          makeArray<InletDefinitions::lfoCount> ([this] (int lfo) { return GraphPresetManager (parameterState, lfo); }))
{
}

// Runs while parameterState is being built, so it may use nothing but members declared before that
// one. The chains are asked as objects, because each carries its own number.
juce::AudioProcessorValueTreeState::ParameterLayout TemplateProcessor::createParameterLayout() const
{
    ParameterList list;
    MasterProcessor::addParameters (list);
    macroRack.addParameters (list);
    chainA.addParameters (list);
    curveRack.addParameters (list);
    chainB.addParameters (list);
    mixSection.addParameters (list);
    return std::move (list).toLayout();
}

const juce::String TemplateProcessor::getName() const
{
    return ProjectDefinition::product;
}

// Stereo in and stereo out is the one layout accepted; a mono or disabled input is refused because
// it differs from the output.
bool TemplateProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    return layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo()
           && layouts.getMainInputChannelSet() == layouts.getMainOutputChannelSet();
}

void TemplateProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    // A host may announce no usable size or rate. The fallback also keeps the piece length above
    // zero, without which the loop in processBlock would not advance.
    const auto longestBlock = samplesPerBlock > 0 ? samplesPerBlock : InletDefinitions::defaultBlockSize;
    const juce::dsp::ProcessSpec spec { sampleRate > 0.0 ? sampleRate : InletDefinitions::defaultSampleRate,
                                        static_cast<juce::uint32> (longestBlock), InletDefinitions::channelCount };

    masterSection.prepare (parameterState, spec);
    macroRack.prepare (parameterState);
    chainA.prepare (parameterState, spec);
    curveRack.prepare (parameterState, spec);
    chainB.prepare (parameterState, spec);
    mixSection.prepare (parameterState, spec);
    transitionStage.prepare (spec);
    // Sized here for the longest piece, so that processPiece can take its copy without allocating.
    chainBBuffer.setSize (InletDefinitions::channelCount, longestBlock);
    modulationContext.clear();
    prepareSafetyCompressor (finalCompressor, spec);
    startDetector.prepare();
    // Set last, as processBlock takes a value here to mean that everything above is ready.
    preparedSpec = spec;
}

// With 480 samples announced, a buffer of 1000 is processed as pieces of 480, 480 and 40, each
// with its own transport position and its own share of the MIDI.
void TemplateProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    // The buffer is left as it came if nothing is prepared or a channel is missing.
    if (! preparedSpec.has_value() || buffer.getNumChannels() < InletDefinitions::channelCount)
        return;

    const juce::ScopedNoDenormals noDenormals;
    // Without a play head or a position, the default PositionInfo counts as stopped.
    const auto position = (getPlayHead() != nullptr ? getPlayHead()->getPosition() : juce::nullopt)
                              .orFallback (juce::AudioPlayHead::PositionInfo());
    const auto block = StereoBlock (buffer).getSubsetChannelBlock (0, InletDefinitions::channelCount);
    const auto sampleCount = buffer.getNumSamples();
    const auto pieceLength = static_cast<int> (preparedSpec->maximumBlockSize);

    // Nothing here may get more than was announced. (A VST3 host that sends more has overrun JUCE's wrapper by now.)
    for (int start = 0; start < sampleCount; start += pieceLength)
    {
        const auto end = std::min (start + pieceLength, sampleCount);
        // The last piece's range is open-ended, so that a note stamped at or past the buffer's end
        // still falls into it.
        const juce::Range midiSamples (start, end < sampleCount ? end : std::numeric_limits<int>::max());

        processPiece (block.getSubBlock (static_cast<size_t> (start), static_cast<size_t> (end - start)),
                      transportAfter (start / preparedSpec->sampleRate, position),
                      BezierGraphRackProcessor::scanMidiRetrigger (midi, midiSamples));
    }
}

void TemplateProcessor::processPiece (StereoBlock block, const Transport& transport, Notes notes) noexcept
{
    // This comes before the first filter: the transition stage's low-pass keeps a state too.
    silenceNonFiniteSamples (block);
    settleIfDue (transport, notes);
    transitionStage.process (block);
    updateControlState (transport, static_cast<int> (block.getNumSamples()), notes);
    refreshModulationContext (transport);

    // While the host is stopped the input goes out with no more than the transition applied, yet
    // the controls and the modulation above have been kept up to date.
    if (! transport.isPlaying)
        return;

    masterSection.process (block);

    // Copied after the master section and before chain A, which works in place, so both chains
    // start from the same signal.
    auto copy = StereoBlock (chainBBuffer).getSubBlock (0, block.getNumSamples());
    copy.copyFrom (block);
    chainA.process (block);
    chainB.process (copy);
    mixSection.process (block, copy);

    processInPlace (finalCompressor, block);
    clipBlock (block);
}

void TemplateProcessor::settleIfDue (const Transport& transport, Notes notes) noexcept
{
    // Asked once for each piece, not once for each host block.
    const auto verdict = startDetector.examineBlock (parameterState, transport.isPlaying);

    if (verdict.isStart || ! verdict.keepsPlaying)
        masterSection.settle();

    // A host may prepare again at every start, or while it plays, and an LFO must not jump then.
    if (verdict.isRestoredPatch)
        curveRack.startOver();

    if (! verdict.isStart)
        return;

    // The order matters: old modulation is dropped, the sources find their values, and then the
    // chains and the mixer settle on those values instead of gliding to them from stale ones.
    modulationContext.clear();
    settleSources (transport.ppqPosition, notes);
    transitionStage.reset();
    chainA.settle (modulationContext);
    chainB.settle (modulationContext);
    mixSection.settle (modulationContext);
    finalCompressor.reset();
}

// Sources may be bound to each other, and each round carries their values one link further.
void TemplateProcessor::settleSources (double ppqPosition, Notes notes) noexcept
{
    // Both racks settle before either publishes, so a value moves one link a round. If an LFO
    // follows a macro that follows another LFO, the macro is right after round two and the first
    // LFO after round three. The fixed count also ends the work when bindings form a circle.
    for (int round = 0; round < InletDefinitions::sourceCount; ++round)
    {
        macroRack.settle (modulationContext);
        curveRack.settle (ppqPosition, notes, modulationContext);
        curveRack.publish (modulationContext);
        macroRack.publish (modulationContext);
    }
}

void TemplateProcessor::updateControlState (const Transport& transport, int samples, Notes notes) noexcept
{
    masterSection.updateParameters();
    macroRack.updateModulation (modulationContext);
    chainA.updateParameters (transport, modulationContext);
    curveRack.updateGraphs (blockSpanOf (transport, samples, preparedSpec->sampleRate), notes, modulationContext);
    chainB.updateParameters (transport, modulationContext);
    mixSection.updateParameters (modulationContext);
    // Last, because the updates above may ask for a transition, which then starts with the next
    // piece.
    transitionStage.updateState (modulationContext);
}

void TemplateProcessor::refreshModulationContext (const Transport& transport) noexcept
{
    curveRack.publish (modulationContext);
    macroRack.publish (modulationContext);
    modulationContext.bpm = transport.bpm;
    modulationContext.ppqPosition = static_cast<float> (transport.ppqPosition);
}

void TemplateProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    SavedState::writeBinary (parameterState.snapshot(), destData);
}

void TemplateProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // Data that yields no tree leaves the current state as it is.
    if (const auto tree = SavedState::readBinary (data, sizeInBytes, *this))
        parameterState.restore (*tree);
}

int TemplateProcessor::getLastEditorWidth()
{
    return readEditorSize (parameterState, SavedState::widthKey, defaultEditorWidth);
}

int TemplateProcessor::getLastEditorHeight()
{
    return readEditorSize (parameterState, SavedState::heightKey, defaultEditorHeight);
}

// Stores the size in the child that readEditorSize looks up, with no undo manager, so that
// resizing the window does not become an undoable step.
void TemplateProcessor::setLastEditorSize (int width, int height)
{
    parameterState.withTree (
        [&] (juce::ValueTree& tree)
        {
            auto size = tree.getOrCreateChildWithName (SavedState::lastSizeType, nullptr);
            size.setProperty (SavedState::widthKey, width, nullptr);
            size.setProperty (SavedState::heightKey, height, nullptr);
        });
}
