/*
 * Builds the icons as vector paths in a box of 1200 units and hands them to buttons as coloured
 * drawables. The paths hold no colour, so setButtonIcon can fill one shape in three colours for a
 * button's states. Holes come from the winding rule: the floppy switches to even-odd, while the
 * folder and the magnifier rely on outlines that run in opposite directions.
 */
#include "controls/Icons.h"

namespace Korvanth::Icons
{
juce::Path floppy()
{
    auto path = juce::Drawable::parseSVGPath ("M168 132 H861.6 Q875 132 884.4 139.2 L1054.8 273.6 Q1068 284 1068 302.4 "
                                              "V1032 C1068 1052 1052 1068 1032 1068 H168 C148 1068 132 1052 132 1032 "
                                              "V168 C132 148 148 132 168 132 Z");
    path.addEllipse (juce::Rectangle (312.0f, 312.0f).withCentre ({ 576.0f, 744.0f }));
    path.addRectangle (390.0f, 204.0f, 372.0f, 234.0f);
    path.setUsingNonZeroWinding (false); // the hub and the label are holes
    return path;
}

juce::Path chevronUp()
{
    return juce::Drawable::parseSVGPath ("M600 470.92 L185.36 885.56 L114.64 814.85 L600 329.49 L1085.36 814.85 "
                                         "L1014.64 885.56 Z");
}

juce::Path chevronDown()
{
    auto path = chevronUp();
    // Maps y to 1200 - y, so the tip at 329.49 lands at 870.51.
    path.applyTransform (juce::AffineTransform::verticalFlip (boxSide));
    return path;
}

juce::Path folder()
{
    // Reversing just one of these two outlines would fill the hole.
    return juce::Drawable::parseSVGPath ("M100 450 H1000 V350 H509.42 L471.92 200 H100 Z "
                                         "M1100 250 V1100 H0 V100 H550 L587.5 250 Z");
}

juce::Path magnifier()
{
    return juce::Drawable::parseSVGPath (
        "M866.16 778.6 L1170 1082.44 L1082.438 1170.002 L778.598 866.162 "
        "C593.208 1007.952 331.408 990.242 166.458 825.287 C-15.462 643.317 -15.462 348.387 166.458 166.467 "
        "C348.378 -15.453 643.318 -15.453 825.278 166.467 C990.228 331.417 1007.958 593.207 866.153 778.607 Z "
        "M737.77 253.97 C604.17 120.37 387.61 120.37 254.03 253.97 C120.43 387.57 120.43 604.13 254.03 737.71 "
        "C387.63 871.31 604.19 871.26 737.77 737.71 C871.37 604.11 871.37 387.55 737.77 253.97 Z");
}

void setButtonIcon (juce::DrawableButton& button, const juce::Path& icon, const StateColours& colours, float outline)
{
    const auto drawnIn = [&] (juce::Colour colour)
    {
        auto drawable = std::make_unique<juce::DrawablePath>();
        drawable->setPath (icon);
        drawable->setFill (colour);
        drawable->setStrokeFill (colour);
        // The stroke straddles the edge, so a thickness of 40 adds 20 units outside it; 0 draws
        // none.
        drawable->setStrokeThickness (outline);
        return drawable;
    };

    // The button keeps copies, so the drawables may die at the end of this statement.
    button.setImages (drawnIn (colours.normal).get(), drawnIn (colours.over).get(), drawnIn (colours.down).get());
}
} // namespace Korvanth::Icons
