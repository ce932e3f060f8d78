#pragma once

#include <atomic>

namespace Korvanth
{
/** A value that one thread writes and others read, where a stale reading does no harm. */
template <typename Type>
class Relaxed
{
public:
    Relaxed& operator= (Type newValue) noexcept
    {
        value.store (newValue, std::memory_order_relaxed);
        return *this;
    }

    Type get() const noexcept { return value.load (std::memory_order_relaxed); }
    operator Type() const noexcept { return get(); }

private:
    std::atomic<Type> value {};
};
} // namespace Korvanth
