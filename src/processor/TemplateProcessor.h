/*
 * Declares the processor that owns the signal path, the parameters and the preset managers, and
 * lends the editor references to them that last as long as the processor. The order of the members
 * is part of the design: the sections that describe parameters come before parameterState, and
 * what refers to parameterState comes after it. The private methods are the steps of one audio
 * block, called from processBlock through processPiece.
 */
#pragma once

#include "modulation/BezierGraphRackProcessor.h"
#include "modulation/GraphPresetManager.h"
#include "modulation/MacroRackProcessor.h"
#include "processor/InletChainProcessor.h"
#include "processor/MasterProcessor.h"
#include "processor/MixerProcessor.h"
#include "processor/PresetManager.h"
#include "processor/StartDetector.h"
#include "processor/TransitionStage.h"

/** The plug-in as the host sees it. It holds everything by value and is too large for the stack. */
class TemplateProcessor final : public juce::AudioProcessor
{
public:
    TemplateProcessor();

    Korvanth::ParameterState& getParameterState() noexcept { return parameterState; }
    Korvanth::ModulationContext& getModulationContext() noexcept { return modulationContext; }
    Korvanth::Service::PresetManager& getPresetManager() noexcept { return presetManager; }
    Korvanth::GraphPresetManagers& getGraphPresetManagers() noexcept { return graphPresetManagers; }

    int getLastEditorWidth();
    int getLastEditorHeight();
    void setLastEditorSize (int width, int height);

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    /* Nothing is freed: the buffers and preparedSpec stay, so processBlock still works if the host
       goes on without preparing again. */
    void releaseResources() override {}
    /* Clears no audio state itself. The detector takes note, and settleIfDue acts on its verdict
       in the next piece. */
    void reset() override { startDetector.noteStop(); }
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using AudioProcessor::processBlock;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** Defined with the editor, of which the processor knows nothing else. */
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    const juce::String getName() const override;
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    double getTailLengthSeconds() const override { return 0.0; }

    /* One nameless program, since some hosts cope badly with none. */
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

private:
    using Notes = Korvanth::BezierGraphRackProcessor::Notes;

    juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout() const;
    void processPiece (Korvanth::StereoBlock block, const Korvanth::Transport& transport, Notes notes) noexcept;
    void settleIfDue (const Korvanth::Transport& transport, Notes notes) noexcept;
    void settleSources (double ppqPosition, Notes notes) noexcept;
    void updateControlState (const Korvanth::Transport& transport, int samples, Notes notes) noexcept;
    void refreshModulationContext (const Korvanth::Transport& transport) noexcept;

    Korvanth::ModulationContext modulationContext;
    Korvanth::MasterProcessor masterSection;
    Korvanth::MacroRackProcessor macroRack;
    /* The number tells the two chains apart, in their parameters as well. */
    Korvanth::InletChainProcessor chainA { 0 };
    Korvanth::BezierGraphRackProcessor curveRack;
    Korvanth::InletChainProcessor chainB { 1 };
    Korvanth::MixerProcessor mixSection;
    /* Keep this below the sections: its constructor argument comes from createParameterLayout,
       which calls them. Keep it above the preset managers, which are given a reference to it and
       are destroyed first. */
    Korvanth::ParameterState parameterState;
    Korvanth::Service::PresetManager presetManager;
    Korvanth::GraphPresetManagers graphPresetManagers;

    Korvanth::StartDetector startDetector;
    Korvanth::TransitionStage transitionStage;
    /* Holds chain B's copy of the signal while chain A works in the host's buffer. */
    juce::AudioBuffer<float> chainBBuffer;
    juce::dsp::Compressor<float> finalCompressor;
    /* Empty until the first prepareToPlay; its maximumBlockSize is the longest piece. */
    std::optional<juce::dsp::ProcessSpec> preparedSpec;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TemplateProcessor)
};
