// Reads a neighbour's answer (a checked reference or a plain pointer) as a plain pointer, null
// when it is empty, so that callers need not care which of the two a query returns.
#pragma once
#include <type_traits>

namespace rw {

template <class P> auto* RawPointer(const P& p) {
    if constexpr (std::is_pointer_v<P>)
        return p;
    else
        return p.Get();
}

} // namespace rw
