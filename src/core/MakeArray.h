#pragma once

#include <array>
#include <utility>

namespace Korvanth
{
/** Builds each element in place from its index, so that the elements need be neither copyable nor movable. */
template <int size, typename Make>
auto makeArray (Make&& make)
{
    return [&]<int... index> (std::integer_sequence<int, index...>)
    {
        return std::array<decltype (make (0)), size> { make (index)... };
    }
    (std::make_integer_sequence<int, size>());
}
} // namespace Korvanth
