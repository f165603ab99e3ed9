// The device's preference store of the running game, as the host handed it in. Stand-in until the
// save record lands.
#pragma once
#include "engine/platform/Host.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace rw {

class Preferences {
public:
    static engine::PreferenceStore& Store() {
        engine::PreferenceStore* store = engine::World::Current().GetHost().preferences;
        if (!store) throw std::logic_error("the host has no preference store");
        return *store;
    }
};

} // namespace rw
