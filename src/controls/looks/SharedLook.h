#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Korvanth
{
/** The one instance of a look, alive while anybody holds it. A look is dear to build, so controls never own one.

    Declare it before the components that wear it, and there is nothing to undo in the destructor:

        SharedLook<LNF_BoundRotarySlider> look;
        juce::Slider slider; // slider.setLookAndFeel (look);
*/
template <typename Look>
using SharedLook = juce::SharedResourcePointer<Look>;
} // namespace Korvanth
