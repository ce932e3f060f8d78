#pragma once

#include "controls/EditorContext.h"
#include "processor/TemplateProcessor.h"

/** The plug-in's window. */
class TemplateProcessorEditor final : public juce::AudioProcessorEditor, public juce::DragAndDropContainer
{
public:
    explicit TemplateProcessorEditor (TemplateProcessor& owner);

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::white); }

private:
    Korvanth::EditorContext context;
};
