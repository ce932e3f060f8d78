#include "engines/bitcrush/InletBitcrushEngine.h"

namespace Korvanth
{
void InletBitcrushEngine::prepareToPlay (const juce::dsp::ProcessSpec& spec)
{
    constexpr auto firstWarpOffset = 0.001f;

    kernel.prepare (spec, controls.S02.modulatedValue() + firstWarpOffset);
    output.prepare (spec, { .gain = controls.S04.modulatedValue(),
                            .pan = controls.S03.modulatedValue(),
                            .mix = controls.S06.modulatedValue() });
}

void InletBitcrushEngine::updateParameters (const Transport&, ModulationContext& context) noexcept
{
    controls.updateSliders (context);
    followSelector (context);
    kernel.updateMeshTargets();
}

void InletBitcrushEngine::process (StereoBlock block) noexcept
{
    output.pushDry (block);
    kernel.process (block, modeIndex(),
                    { .rate = controls.S01.getModulatedValue(), .warp = controls.S02.getModulatedValue() });
    output.process (block, { .gain = controls.S04.getModulatedValue(),
                             .pan = controls.S03.getModulatedValue(),
                             .mix = controls.S06.getModulatedValue() });
}
} // namespace Korvanth
