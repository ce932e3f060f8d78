#pragma once

#include "core/EffectDefinitions.h"

namespace Korvanth
{
/** What one of the delay's variants is made of. */
struct DelayVariant
{
    /** In the order of the type list, then of the modulation list. */
    enum class Type
    {
        trad,
        multiTap,
        loFi,
        duck,
        diffuse,
        doubler,
        slapback,
        slapbackWarble,
        vibrato,
        tremolo
    };

    enum class Timing
    {
        free,
        fixed,
        triple,
        dotted
    };

    static constexpr DelayVariant fromIndex (int index) noexcept
    {
        constexpr int typeCount = InletTIMEDefinitions::typeList.size();
        constexpr int timingCount = InletTIMEDefinitions::timingList.size();

        if (const auto modulationIndex = index - typeCount * timingCount; modulationIndex >= 0)
            return { static_cast<Type> (typeCount + modulationIndex), Timing::free };

        return { static_cast<Type> (index / timingCount), static_cast<Timing> (index % timingCount) };
    }

    constexpr bool isFree() const noexcept { return timing == Timing::free; }

    /** These have no feedback: its control sets the right channel's time instead. */
    constexpr bool isSingleEcho() const noexcept
    {
        return type == Type::doubler || type == Type::slapback || type == Type::slapbackWarble;
    }

    /** In the others, the damping control sets the modulation's rate. */
    constexpr bool isDamped() const noexcept { return type != Type::vibrato && type != Type::tremolo; }

    bool operator== (const DelayVariant&) const = default;

    Type type = Type::trad;
    Timing timing = Timing::free;
};
} // namespace Korvanth
