#pragma once

#include "core/InletMETADefinitions.h"

#include <juce_graphics/juce_graphics.h>

namespace Korvanth
{
/** The stretch of a curve between two neighbouring nodes. The bend is that of the later node; 0.5 is straight. */
struct CurveSegment
{
    float xLow = 0.0f;
    float xHigh = 0.0f;
    float yLow = 0.0f;
    float bend = 0.0f;
    float yHigh = 0.0f;
};

namespace BezierGraph
{
/** The numbers, colours and arithmetic of the drawn curves. */
struct Definitions
{
    static constexpr int lfoNodeCount = 40;
    static constexpr int bindingNodeCount = 7;

    static constexpr int segmentSteps = 15;
    static constexpr float curvatureScale = 16.0f;
    static constexpr float straightBend = 0.5f;

    /** From a rate control to cycles per quarter note. */
    static inline const juce::NormalisableRange<float> freeRateRange { 0.05f, 5.0f, 0.0f, 0.25f };

    static inline const juce::Colour curveColour { 0xff4c4c84 };
    static inline const juce::Colour gridColour { 0xff9a9a9a };
    static inline const juce::Colour darkColour { 0xff404040 };

    static float interpolateSegment (float x, const CurveSegment& segment) noexcept;

    /** Adds a segment, given in view coordinates, as a sub-path of its own. */
    static void addSegmentToPath (juce::Path& path, const CurveSegment& segment);
};
} // namespace BezierGraph

namespace BezierGraphControls
{
/** The ID words and choices of a curve LFO's controls. */
struct Definitions
{
    /** The preset selector's value while no preset is chosen. */
    static constexpr int presetNone = 10000;

    static constexpr std::array gridList { "2", "3", "4", "6", "8", "12", "16", "24", "32" };
    static constexpr int defaultGridIndex = 4;

    static constexpr auto snapWord = "BGC.SNAP";
    static constexpr auto singleWord = "BGC.SINGLE";
    static constexpr auto directionWord = "BGC.DIR";
    static constexpr auto gridModeWord = "BGC.GRDMODE";
    static constexpr auto tempoLockWord = "BGC.TMPLCK";
    static constexpr auto midiRetriggerWord = "BGC.MIDI.RETRIG";
    static constexpr auto retriggerWord = "BGC.RETRIG";
    static constexpr auto presetSelectWord = "BGC.PREST.SLCT";
    static constexpr BindableWords rateWords { "BGC.RATE",
                                               { "BGC.RATE.AMT.L", "BGC.RATE.AMT.R" },
                                               { "BGC.RATE.ID.L", "BGC.RATE.ID.R" } };
};
} // namespace BezierGraphControls
} // namespace Korvanth
