// A pooled character, orb or power-up that can be put back to its initial state.
#pragma once

namespace rw {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void Reset() = 0;
};

} // namespace rw
