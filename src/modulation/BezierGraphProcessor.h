#pragma once

#include "modulation/BezierGraphControlsProcessor.h"
#include "modulation/BezierGraphCurve.h"

namespace Korvanth
{
/** A block of the host's transport, in quarter notes, as precise as the host gives it. */
struct BlockSpan
{
    double start = 0.0;

    /** 0 while the host stands still. */
    double length = 0.0;

    /** That of one sample. */
    double sampleLength = 0.0;
};

/** One curve LFO. Its phase comes from the host's musical position, so it stands still when the host does. */
class BezierGraphProcessor
{
public:
    explicit BezierGraphProcessor (int lfo) : graphIndex (lfo), curve (lfo), controls (lfo) {}

    void addParameters (ParameterList& list) const;
    void prepare (ParameterState& state, const juce::dsp::ProcessSpec& spec);

    /** Forgets where it was retriggered, and that its one shot has run out: for a new patch. */
    void startOver() noexcept
    {
        returnToGrid();
        oneShotFinished = false;
    }

    /** Takes up the curve and the controls at once, from where the LFO stands. It may be called repeatedly. */
    void settle (double ppqPosition, bool notePlayed, const ModulationContext& context) noexcept;

    /** Call once a block. The flag says whether the block holds a note-on of this LFO's note. */
    void update (const BlockSpan& block, bool notePlayed, const ModulationContext& context) noexcept;

    /** Hands this block's output to the bindings, which read it in the next. */
    void publish (ModulationContext& context) noexcept;

private:
    /** Where a block stands against the end of the cycle that it starts in, or of the one still to come. */
    struct Ending
    {
        /** It starts within the last stretch, or plays a phase that has come round to the end already. */
        bool startsAtEnd;

        /** That, or it reaches or passes the end. */
        bool endsCycle;
    };

    void returnToGrid() noexcept { phaseOrigin = 0.0; }
    void locate (double ppqPosition, bool notePlayed) noexcept;

    /** The phase is worked out in floats, so far into a song it moves in steps of many samples. */
    float playedSinceOrigin (double ppqPosition) const noexcept
    {
        return static_cast<float> (ppqPosition) - static_cast<float> (phaseOrigin);
    }
    float phaseAt (double ppqPosition) const noexcept
    {
        return std::fmod (playedSinceOrigin (ppqPosition), cycleLength) / cycleLength;
    }
    Ending endingOf (const BlockSpan& block) const noexcept;
    bool hasRunOut (bool hasMetEnd) const noexcept;
    float legalPhase() const noexcept { return std::isnan (phase) ? 0.0f : clamp01 (phase); }

    int graphIndex;
    BezierGraphCurve curve;
    BezierGraphControlsProcessor controls;

    PlaybackSettings settings;
    float cycleLength = 1.0f; // quarter notes
    double phaseOrigin = 0.0; // quarter notes
    float phase = 0.0f;
    bool oneShotFinished = false;
};
} // namespace Korvanth
