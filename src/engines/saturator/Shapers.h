#pragma once

#include "engines/kit/Blocks.h"

namespace Korvanth
{
/** The saturator's variants, in the order of its selector. */
enum class Shaper
{
    softClip,
    mediumClip,
    hardClip,
    eighthRectifier,
    halfRectifier,
    threeQuarterRectifier,
    fullRectifier,
    sineFolder,
    cellFolder
};

constexpr bool isRectifier (Shaper shaper) noexcept
{
    return shaper >= Shaper::eighthRectifier && shaper <= Shaper::fullRectifier;
}

/** Five cells in parallel with the input, before any gain. Each opens above its threshold and turns the curve around.
 */
double sumOfFoldingCells (float x) noexcept;

/** Amplifies a block by 0 to 36 dB, for a drive of 0 to 1, and bends it by a shaper's curve. */
void shapeBlock (StereoBlock block, Shaper shaper, float drive) noexcept;
} // namespace Korvanth
