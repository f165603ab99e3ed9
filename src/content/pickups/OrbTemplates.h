// The orbs that fallen enemies leave: a small glowing gem of experience and gold, and the gold orb of
// the event map. Built inactive under `parent` as pool templates.
#pragma once
#include "core/pool/ObjectPool.h"

#include <vector>

namespace content {

std::vector<rw::ObjectPool::Pool> orbPoolEntries(engine::SceneObject& parent);
std::vector<rw::ObjectPool::Pool> goldOrbPoolEntries(engine::SceneObject& parent);

} // namespace content
