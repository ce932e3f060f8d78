/*
 * Gives a slot's engines one set of controls, with ids built from the slot and a zero-based index.
 * After prepare, settle goes before an engine's reset, updateSliders runs in its regular update,
 * and the levels are read for the output stage.
 */
#include "engines/SlotControls.h"

namespace Korvanth
{
SlotControls::SlotControls (SlotAddress slot)
    : S01 (BindableIds::slotSlider (slot, 0)),
      S02 (BindableIds::slotSlider (slot, 1)),
      S03 (BindableIds::slotSlider (slot, 2)),
      S04 (BindableIds::slotSlider (slot, 3)),
      S05 (BindableIds::slotSlider (slot, 4)),
      S06 (BindableIds::slotSlider (slot, 5)),
      B01 (BindableIds::slotButton (slot, 0)),
      B02 (BindableIds::slotButton (slot, 1))
{
}

void SlotControls::addParameters (ParameterList& list) const
{
    // The numbers for S03, S04 and S06 match the defaults of OutputStage::Levels: pan 0.5, gain 1
    // and mix 1.
    S01.addParameters (list, 0.7f);
    S02.addParameters (list, 0.6f);
    S03.addParameters (list, 0.5f);
    S04.addParameters (list, 1.0f);
    S05.addParameters (list, 0.0f);
    S06.addParameters (list, 1.0f);
    B01.addParameters (list);
    B02.addParameters (list);
}

void SlotControls::prepare (ParameterState& state, double sampleRate)
{
    // S01 alone is smoothed, whatever the engine: over two reads at 44.1 kHz, three at 48 kHz.
    constexpr auto firstSliderRampSeconds = 6.25e-5;
    S01.prepare (state, static_cast<int> (firstSliderRampSeconds * sampleRate));

    for (auto* slider : { &S02, &S03, &S04, &S05, &S06 })
        slider->prepare (state);

    B01.prepare (state);
    B02.prepare (state);
}

void SlotControls::settle (const ModulationContext& context) noexcept
{
    // Includes the buttons, which updateSliders leaves out.
    for (auto* slider : { &S01, &S02, &S03, &S04, &S05, &S06 })
        slider->settle (context);

    B01.settle (context);
    B02.settle (context);
}

void SlotControls::updateSliders (const ModulationContext& context) noexcept
{
    for (auto* slider : { &S01, &S02, &S03, &S04, &S05, &S06 })
        slider->updateModulation (context);
}

OutputStage::Levels SlotControls::nextLevels() noexcept
{
    // Not const, unlike lastLevels: this is the fresh read for a block about to be processed. A
    // reset uses lastLevels instead, so it takes no extra read.
    return { .gain = S04.getModulatedValue(), .pan = S03.getModulatedValue(), .mix = S06.getModulatedValue() };
}

OutputStage::Levels SlotControls::lastLevels() const noexcept
{
    return { .gain = S04.modulatedValue(), .pan = S03.modulatedValue(), .mix = S06.modulatedValue() };
}
} // namespace Korvanth
