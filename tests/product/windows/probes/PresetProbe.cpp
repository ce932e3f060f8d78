#include "core/InletMETADefinitions.h"
#include "processor/TemplateProcessor.h"

#include <iostream>

using namespace Korvanth;

namespace
{
template <typename Manager>
bool save (Manager& manager, const juce::String& name)
{
    return manager.savePreset (manager.getSaveFolder().getChildFile (name + "." + Manager::extension));
}

template <typename Manager>
bool load (Manager& manager, const juce::String& name)
{
    return manager.getAllPresets().contains (name) && manager.loadPreset (name) && manager.getCurrentPreset() == name;
}
} // namespace

/** preset_probe save NAME: saves a preset, and LFO 1's curve as a curve preset.
    preset_probe load NAME: loads both, the curve into LFO 2, and prints one value that each of them brought.
*/
int main()
{
    const juce::ScopedJuceInitialiser_GUI framework;
    const auto arguments = juce::JUCEApplicationBase::getCommandLineParameterArray();
    const auto& name = arguments[1];

    const auto processor = std::make_unique<TemplateProcessor>();
    auto& state = processor->getParameterState();
    auto& presets = processor->getPresetManager();
    auto& curvePresets = processor->getGraphPresetManagers();
    const auto volume = state[InletMETADefinitions::masterVolumeId];

    if (arguments[0] == "save")
    {
        volume.set (-20.0f);

        for (const auto index : { 0, 1 })
        {
            const auto node = CurveIds::lfo (0).node (index);
            state[node.x].set (static_cast<float> (index));
            state[node.y].set (0.25f);
            state[node.active].set (1.0f);
        }

        return save (presets, name) && save (curvePresets[0], name) ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    if (! load (presets, name) || ! load (curvePresets[1], name))
        return EXIT_FAILURE;

    std::cout << volume.get() << " " << state[CurveIds::lfo (1).node (0).y].get();
}
