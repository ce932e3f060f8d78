#pragma once

#include "slots/EffectViewer.h"
#include "slots/ResponseCurve.h"

namespace Korvanth
{
/** Draws the filter's frequency response for the left and the right channel, from kernels of its own. */
class InletFLTRViewer final : public EffectViewer
{
public:
    InletFLTRViewer (EditorContext& editorContext, SlotAddress slotToShow);
    ~InletFLTRViewer() override;

private:
    struct Model;

    void prepare() override;
    void buildPicture() override;
    void paintPicture (juce::Graphics& g) override;

    void buildFromSections();
    void buildFromImpulse (size_t channel);

    std::unique_ptr<Model> model;
    std::array<ResponseCurve, InletDefinitions::channelCount> curves;
};
} // namespace Korvanth
