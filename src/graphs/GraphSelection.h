#pragma once

#include "controls/ParameterWatcher.h"
#include "controls/SillyColors.h"
#include "core/InletMETADefinitions.h"

namespace Korvanth
{
/** Which of the LFOs the graph panel shows. The callback is called when that changes, whoever changed it. */
class GraphSelection
{
public:
    GraphSelection (EditorContext& editorContext, std::function<void()> onChange)
        : context (editorContext),
          parameter (context.state[InletMETADefinitions::graphViewId]),
          watcher (context, { parameter }, std::move (onChange))
    {
    }

    /** The parameter reaches one beyond the last LFO. */
    int get() const { return std::clamp (parameter.getInt(), 0, InletDefinitions::lfoCount - 1); }

    /** Everything that shows the selection follows at once. */
    void select (int lfo)
    {
        parameter.setInt (lfo);
        context.checkWatchers();
    }

    /** The selected LFO's share of a row of tiles. */
    juce::Range<float> getSpan (int rowWidth) const
    {
        const auto tileWidth = static_cast<float> (rowWidth) / InletDefinitions::lfoCount;
        return juce::Range<float>::withStartAndLength (static_cast<float> (get()) * tileWidth, tileWidth);
    }

    /** Fills a shape that points at the selected tile. */
    static void paintMarker (juce::Graphics& g, const juce::Path& shape, float alpha)
    {
        for (const auto colour : { juce::Colours::whitesmoke.withAlpha (alpha), SillyColors::accent.withAlpha (0.1f) })
        {
            g.setColour (colour);
            g.fillPath (shape);
        }
    }

private:
    EditorContext& context;
    const ParameterRef parameter;
    ParameterWatcher watcher;
};
} // namespace Korvanth
