#pragma once

namespace Korvanth
{
/** The names under which the product shows itself. */
struct ProjectDefinition
{
    static constexpr auto maker = "Ruvel";
    static constexpr auto product = "Vellicor";
    static constexpr auto version = VELLICOR_VERSION;
};
} // namespace Korvanth
