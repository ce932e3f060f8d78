#pragma once

#include "controls/HelpMessage.h"

namespace Korvanth
{
/** The labelled handle of an LFO or a macro. Dragging it onto a DropBox binds that source. */
class Envelop final : public juce::Component, private HelpMessage
{
public:
    Envelop (EditorContext& editorContext, int sourceIndex);
    ~Envelop() override;

    /** Marks an LFO's handle as that of the curve on show. */
    void setFlatDark (bool shouldBeFlat);

    void paint (juce::Graphics& g) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    void showDropBoxes (bool shouldShow);

    EditorContext& context;
    const int source;
    bool flatDark = false;
};
} // namespace Korvanth
