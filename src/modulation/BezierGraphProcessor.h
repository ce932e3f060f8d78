#pragma once

#include "modulation/BezierGraphControlsProcessor.h"
#include "modulation/BezierGraphCurve.h"

namespace Korvanth
{
/** A block of the host's transport, in quarter notes. */
struct BlockSpan
{
    float start = 0.0f;

    /** 0 while the host stands still. */
    float length = 0.0f;

    /** That of one sample. */
    float sampleLength = 0.0f;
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
    void settle (float ppqPosition, bool notePlayed, const ModulationContext& context) noexcept;

    /** Call once a block. The flag says whether the block holds a note-on of this LFO's note. */
    void update (const BlockSpan& block, bool notePlayed, const ModulationContext& context) noexcept;

    /** Hands this block's output to the bindings, which read it in the next. */
    void publish (ModulationContext& context) noexcept;

private:
    void returnToGrid() noexcept { phaseOrigin = 0.0f; }
    void locate (float ppqPosition, bool notePlayed) noexcept;
    float phaseAt (float ppqPosition) const noexcept
    {
        return std::fmod (ppqPosition - phaseOrigin, cycleLength) / cycleLength;
    }
    /** Whether the block reaches or passes the end of the cycle that it starts in, or of the one still to come. */
    bool reachesEnd (const BlockSpan& block) const noexcept;
    bool hasRunOut (bool hasMetEnd) const noexcept;
    float legalPhase() const noexcept { return std::isnan (phase) ? 0.0f : clamp01 (phase); }

    int graphIndex;
    BezierGraphCurve curve;
    BezierGraphControlsProcessor controls;

    PlaybackSettings settings;
    float cycleLength = 1.0f; // quarter notes
    float phaseOrigin = 0.0f; // quarter notes
    float phase = 0.0f;
    bool oneShotFinished = false;
};
} // namespace Korvanth
