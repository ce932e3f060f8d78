#pragma once

#include "host/Track.h"

/*  The files that the host writes. Each appears whole or not at all: after a Failure, what was there is untouched. */
namespace Korvanth::Host
{
/** Plays the track's input once, as fast as it goes, into 32-bit floats. A long render prints its progress. */
void renderToWav (Track& track, const juce::File& target);

void saveAsPng (const juce::Image& image, const juce::File& target);
} // namespace Korvanth::Host
