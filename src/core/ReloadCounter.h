#pragma once

namespace Korvanth
{
/** Counts blocks for a control that is read only now and then. It is due in every (limit + 2)th block. */
class ReloadCounter
{
public:
    explicit constexpr ReloadCounter (int countLimit, int startCount = 0) : limit (countLimit), start (startCount) {}

    constexpr void reset() noexcept { count = start; }

    constexpr bool advanceAndCheckDue() noexcept
    {
        const auto isDue = count > limit;
        count = isDue ? 0 : count + 1;
        return isDue;
    }

private:
    int limit, start;
    int count = start;
};
} // namespace Korvanth
