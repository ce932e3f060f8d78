/*
 * Turns the selector's number into the description from which the engine picks a kernel and the
 * kernel sets itself up. The table is constant, so a lookup copies and allocates nothing, and the
 * reference it gives stays valid as long as the program runs.
 */
#include "engines/flanger/FlangerVariant.h"

namespace Korvanth
{
namespace
{
using enum FlangerVariant::Family;
using enum FlangerVariant::Tone;

// A row's position is its number, so inserting or moving a row changes what later numbers select:
// 0 to 9 are phasers, 10 to 21 combs, 22 to 33 flangers. Fields left out keep the struct's
// defaults, and those named must follow its order of declaration. PhaserKernel has room for 32
// stages and for 8 ladders, one for every two stages of a notched phaser; P32 and PN16 use these
// up.
constexpr FlangerVariant variants[] {
    { .family = phaser, .stages = 2 },                   // P2
    { .family = phaser, .stages = 4 },                   // P4
    { .family = phaser, .stages = 8 },                   // P8
    { .family = phaser, .stages = 16 },                  // P16
    { .family = phaser, .stages = 24 },                  // P24
    { .family = phaser, .stages = 32 },                  // P32
    { .family = phaser, .stages = 2, .notched = true },  // PN2
    { .family = phaser, .stages = 4, .notched = true },  // PN4
    { .family = phaser, .stages = 8, .notched = true },  // PN8
    { .family = phaser, .stages = 16, .notched = true }, // PN16

    { .family = comb },                                                   // CP
    { .family = comb, .extended = true },                                 // CPE
    { .family = comb, .negative = true },                                 // CN
    { .family = comb, .negative = true, .extended = true },               // CNE
    { .family = comb, .tone = lowPass },                                  // CPLP
    { .family = comb, .negative = true, .tone = lowPass },                // CNLP
    { .family = comb, .tone = highPass },                                 // CPHP
    { .family = comb, .negative = true, .tone = highPass },               // CNHP
    { .family = comb, .wide = true },                                     // CPW
    { .family = comb, .extended = true, .wide = true },                   // CPEW
    { .family = comb, .negative = true, .wide = true },                   // CNW
    { .family = comb, .negative = true, .extended = true, .wide = true }, // CNEW

    { .family = flanger },                                                    // FP
    { .family = flanger, .negative = true },                                  // FN
    { .family = flanger, .tone = lowPass },                                   // FPLP
    { .family = flanger, .negative = true, .tone = lowPass },                 // FNLP
    { .family = flanger, .tone = highPass },                                  // FPHP
    { .family = flanger, .negative = true, .tone = highPass },                // FNHP
    { .family = flanger, .swept = true },                                     // FMP
    { .family = flanger, .negative = true, .swept = true },                   // FMN
    { .family = flanger, .swept = true, .tone = lowPass },                    // FMPLP
    { .family = flanger, .negative = true, .swept = true, .tone = lowPass },  // FMNLP
    { .family = flanger, .swept = true, .tone = highPass },                   // FMPHP
    { .family = flanger, .negative = true, .swept = true, .tone = highPass }, // FMNHP
};
} // namespace

const FlangerVariant& FlangerVariant::of (int type) noexcept
{
    // The number is used as it comes, so it must lie in 0..33. For example, 12 gives the comb with
    // only negative set.
    return variants[type];
}
} // namespace Korvanth
