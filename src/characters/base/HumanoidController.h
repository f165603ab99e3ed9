// The common base of every character on the battlefield, as far as the battlefield calls it.
#pragma once
#include "characters/base/Variables.h"
#include "core/interfaces/IPoolable.h"
#include "engine/scene/Component.h"

namespace rw {

class HumanoidController : public engine::Component, public IPoolable {
    RW_COMPONENT(HumanoidController)
public:
    engine::Ref<::rw::Variables> Variables;

    // Sets the character up at a level.
    virtual void Initialize(int) {}
    void Reset() override {}
};

} // namespace rw
