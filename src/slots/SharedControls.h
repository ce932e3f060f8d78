#pragma once

#include "controls/BindableButtonComponent.h"
#include "controls/BindableSliderComponent.h"
#include "core/MakeArray.h"

namespace Korvanth
{
/** A slot's six sliders and two buttons, S01 to S06, B01 and B02. The page that is shown says what each is. */
struct SharedControls
{
    SharedControls (EditorContext& context, SlotAddress slot)
        : sliders (makeArray<InletDefinitions::slidersPerSlot> (
            [&] (int i) { return BindableSliderComponent (context, BindableIds::slotSlider (slot, i)); })),
          buttons (makeArray<InletDefinitions::buttonsPerSlot> (
              [&] (int i) { return BindableButtonComponent (context, BindableIds::slotButton (slot, i)); }))
    {
    }

    /** Calls a function with each of the eight. */
    template <typename Function>
    void forEach (Function function)
    {
        std::ranges::for_each (sliders, function);
        std::ranges::for_each (buttons, function);
    }

    std::array<BindableSliderComponent, InletDefinitions::slidersPerSlot> sliders;
    std::array<BindableButtonComponent, InletDefinitions::buttonsPerSlot> buttons;
};
} // namespace Korvanth
