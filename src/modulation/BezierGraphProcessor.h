#pragma once

#include "modulation/BezierGraphControlsProcessor.h"
#include "modulation/BezierGraphCurve.h"

namespace Korvanth
{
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

    /** Forgets where the host stood in the last block, since it has not played on from there. */
    void loseTrack() noexcept { lastPosition.reset(); }

    /** Takes up the curve and the controls at once, from where the LFO stands. It may be called repeatedly. */
    void settle (float ppqPosition, bool notePlayed, const ModulationContext& context) noexcept;

    /** Call once a block, which lasts so many quarter notes while the host plays. The flag says whether the block
        holds a note-on of this LFO's note.
    */
    void update (float ppqPosition, float blockLength, bool notePlayed, const ModulationContext& context) noexcept;

    /** Hands this block's output to the bindings, which read it in the next. */
    void publish (ModulationContext& context) noexcept;

private:
    void returnToGrid() noexcept { phaseOrigin = 0.0f; }
    void locate (float ppqPosition, bool notePlayed) noexcept;
    float phaseAt (float ppqPosition) const noexcept
    {
        return std::fmod (ppqPosition - phaseOrigin, cycleLength) / cycleLength;
    }
    /** Whether the host has played on from where it stood in the last block to or past the end of a cycle. */
    bool hasPlayedPastEnd (std::optional<float> lastPpqPosition, float lastLength, float ppqPosition) const noexcept;
    bool hasRunOut (bool hasMetEnd) const noexcept;
    void holdIfFinished (bool hasMetEnd) noexcept;
    float legalPhase() const noexcept { return std::isnan (phase) ? 0.0f : clamp01 (phase); }

    int graphIndex;
    BezierGraphCurve curve;
    BezierGraphControlsProcessor controls;

    PlaybackSettings settings;
    float cycleLength = 1.0f; // quarter notes
    float phaseOrigin = 0.0f; // quarter notes
    float phase = 0.0f;
    bool oneShotFinished = false;

    std::optional<float> lastPosition; // quarter notes, while the host plays on
    float lastBlockLength = 0.0f;      // quarter notes
};
} // namespace Korvanth
