/*
 * Lays out seven panels over one shared EditorContext and handles the keyboard shortcuts itself,
 * while the processor keeps the window's size from one editor to the next.
 */
#pragma once

#include "editor/ChainColumn.h"
#include "editor/FooterContainerComponent.h"
#include "editor/HeaderContainer.h"
#include "editor/MacroContainer.h"
#include "editor/MixerComponent.h"
#include "graphs/GraphComponent.h"
#include "processor/TemplateProcessor.h"

/** The plug-in's window. It keeps its proportions, and opens at the size that it last had. */
class TemplateProcessorEditor final : public juce::AudioProcessorEditor, public juce::DragAndDropContainer
{
public:
    explicit TemplateProcessorEditor (TemplateProcessor& owner);
    ~TemplateProcessorEditor() override;

    /* The editor declares itself opaque, so this fill has to cover the whole area. */
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::white); }
    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;

private:
    TemplateProcessor& plugin;
    /* Declared before the panels, which take a reference to it as they are built; members are
       destroyed in reverse order, so it also outlives them. */
    Korvanth::EditorContext context;

    Korvanth::HeaderContainer header { context, plugin.getPresetManager() };
    Korvanth::Controller01Component leftColumn { context, 0 };
    Korvanth::MacroContainer macroArea { context };
    Korvanth::GraphComponent graphPanel { context, plugin.getGraphPresetManagers() };
    Korvanth::MixerComponent mixerStrip { context };
    Korvanth::Controller02Component rightColumn { context, 1 };
    Korvanth::FooterContainerComponent footer { context };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TemplateProcessorEditor)
};
