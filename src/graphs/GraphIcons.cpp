/*
 * Builds the footer's icons as filled paths on a shared grid centred on (600, 600). Strokes are
 * turned into outlines by line(), so they can be combined with solid shapes. Most icons end in
 * joined(), whose even-odd fill cuts holes where parts are nested.
 */
#include "graphs/GraphIcons.h"

namespace Korvanth::Icons
{
namespace
{
constexpr juce::Point<float> centre { 600.0f, 600.0f };

/** About a pixel and a half in an editor of the default size. */
constexpr auto lineWidth = 110.0f;

juce::Path shape (const char* svgPath)
{
    return juce::Drawable::parseSVGPath (svgPath);
}

juce::Path line (const char* svgPath, float width = lineWidth)
{
    juce::Path outline;
    // The end caps are left at JUCE's default, which is flat, so a stroke stops at its end point
    // and can meet an arrowhead without overlapping it.
    juce::PathStrokeType (width, juce::PathStrokeType::curved).createStrokedPath (outline, shape (svgPath));
    return outline;
}

/** The parts may touch but not overlap: where one lies within another, it is a hole. */
juce::Path joined (std::initializer_list<juce::Path> parts)
{
    juce::Path path;

    for (const auto& part : parts)
        path.addPath (part);

    // Under the even-odd rule a point is filled when it lies inside an odd number of parts,
    // whichever way their outlines run.
    path.setUsingNonZeroWinding (false);
    return path;
}

juce::Path disc (float radius, juce::Point<float> at = centre)
{
    juce::Path path;
    path.addEllipse (juce::Rectangle (2.0f * radius, 2.0f * radius).withCentre (at));
    return path;
}

juce::Path padlock (const char* shackle)
{
    // The keyhole lies within the body and so becomes a hole. Shackles must stop at y = 560, the
    // body's top edge, or the overlap would be cut out.
    return joined ({ shape ("M240 560 H860 Q920 560 920 620 V1020 Q920 1080 860 1080 H240 Q180 1080 180 1020 V620 "
                            "Q180 560 240 560 Z"),
                     shape ("M505 820 A90 90 0 1 1 595 820 V960 H505 Z"), line (shackle) });
}
} // namespace

juce::Path rings()
{
    // From the outside in, the bands lie in one to five discs, so they alternate: a ring, a gap, a
    // ring, a gap and a solid dot.
    return joined ({ disc (490.0f), disc (400.0f), disc (295.0f), disc (205.0f), disc (100.0f) });
}

juce::Path loopingArrow()
{
    return joined ({ line ("M990 640 A390 390 0 1 1 600 250"), shape ("M600 40 L930 250 L600 460 Z") });
}

juce::Path arrowIntoBar()
{
    // The arrow's tip is at 920 and the bar, 140 wide around 1000, starts at 930, which leaves a
    // gap of 10.
    return joined ({ line ("M110 600 H550"), shape ("M550 330 L920 600 L550 870 Z"), line ("M1000 220 V980", 140.0f) });
}

juce::Path oneWayArrow()
{
    return joined ({ line ("M190 1020 C190 620 400 440 720 440"), shape ("M720 190 L1090 440 L720 690 Z") });
}

juce::Path twoWayArrow()
{
    return joined ({ line ("M540 290 H600 A310 310 0 0 1 600 910 H540"), shape ("M540 80 L210 290 L540 500 Z"),
                     shape ("M540 700 L210 910 L540 1120 Z") });
}

juce::Path openPadlock()
{
    return padlock ("M720 560 V330 A185 185 0 0 1 1090 330 V450");
}

juce::Path closedPadlock()
{
    return padlock ("M345 560 V370 A205 205 0 0 1 755 370 V560");
}

juce::Path midiSocket()
{
    constexpr int pinCount = 5;
    // The inner shape hollows out the disc but steps around a block at the bottom, which stays
    // solid as the notch.
    auto path = joined ({ disc (520.0f), shape ("M490 1027 A440 440 0 1 1 710 1027 V880 H490 Z") });

    for (int pin = 0; pin < pinCount; ++pin)
    {
        // JUCE measures the angle clockwise from the top, so the pins run from the left (-90
        // degrees) over the top to the right (90).
        const auto angle = juce::degreesToRadians (45.0f * static_cast<float> (pin) - 90.0f);
        // Each pin lies in the hollow, inside two parts already; as the third it is filled again.
        // The path keeps the even-odd rule set by joined().
        path.addPath (disc (72.0f, centre.getPointOnCircumference (275.0f, angle)));
    }

    return path;
}

juce::Path magnet()
{
    // The tips end at y = 350 and the U starts at 440, so a gap of 90 sets the poles apart.
    return joined ({ line ("M330 440 V660 A270 270 0 0 0 870 660 V440", 270.0f), line ("M330 150 V350", 270.0f),
                     line ("M870 150 V350", 270.0f) });
}
} // namespace Korvanth::Icons
