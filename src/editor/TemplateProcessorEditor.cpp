#include "editor/TemplateProcessorEditor.h"

juce::AudioProcessorEditor* TemplateProcessor::createEditor()
{
    return new TemplateProcessorEditor (*this);
}

TemplateProcessorEditor::TemplateProcessorEditor (TemplateProcessor& owner)
    : AudioProcessorEditor (owner),
      context (owner.getParameterState(), owner.getModulationContext())
{
    setSize (owner.getLastEditorWidth(), owner.getLastEditorHeight());
}
