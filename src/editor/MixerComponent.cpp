/*
 * Lays the chain mix slider over a picture that fills the strip; the picture is added first and so
 * stays behind.
 */
#include "editor/MixerComponent.h"

namespace Korvanth
{
MixerComponent::MixerComponent (EditorContext& context) : mix (context, BindableIds::chainMix())
{
    addAndMakeVisible (picture);
    addAndMakeVisible (mix);

    mix.postHelpMessage ("Control the mix.");
    mix.setTitle ("Mixer", false);
}

void MixerComponent::resized()
{
    picture.setBounds (getLocalBounds());
    mix.setBoundsRelative (0.25f, 0.3f, 0.5f, 0.7f);
}
} // namespace Korvanth
