#pragma once

#include "controls/Envelop.h"

namespace Korvanth
{
/** One LFO's tile: its drag handle, which glows while the LFO's curve is on show. */
class BezierGraphMacroComponent final : public juce::Component, private HelpMessage
{
public:
    BezierGraphMacroComponent (EditorContext& context, int lfoIndex);

    void updateSelection (int selectedLfo);
    bool isSelected() const { return selected; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override { clearHelpLine(); }

private:
    const int lfo;
    bool selected = false;
    Envelop handle;
};
} // namespace Korvanth
