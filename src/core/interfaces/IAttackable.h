// The attack step of characters and projectiles.
#pragma once

namespace rw {

class IAttackable {
public:
    virtual ~IAttackable() = default;
    virtual void Attack() = 0;
};

} // namespace rw
