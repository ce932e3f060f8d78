#pragma once

#include "slots/EffectViewer.h"
#include "slots/ResponseCurve.h"

namespace Korvanth
{
class FlangerResponse;

/** Draws the frequency response of a phaser, comb or flanger for the left and the right channel.

    Its kernels glide and ring on, so the picture keeps moving for a while after a control has. Once it stands, the
    viewer rests.
*/
class InletFLNGViewer final : public EffectViewer
{
public:
    InletFLNGViewer (EditorContext& editorContext, SlotAddress slotToShow);
    ~InletFLNGViewer() override;

private:
    void prepare() override;
    bool advance (bool controlsHaveChanged) override;
    void buildPicture() override;
    void paintPicture (juce::Graphics& g) override;

    /** Sends an impulse through each channel. True if the response visibly differs from the one shown. */
    bool measure (bool showAnyway);

    using Depths = std::array<std::array<float, ImpulseSpectrum::binCount>, InletDefinitions::channelCount>;

    std::unique_ptr<FlangerResponse> response;
    std::unique_ptr<Depths> shownDepths;
    std::array<ResponseCurve, InletDefinitions::channelCount> curves;
    int refreshCounter = 0;
    int stillMeasurements = 0;
};
} // namespace Korvanth
