// The rules a mission table must keep to load: one mission per type, three leagues with rising
// goals above 0 that the chapters allow, currency rewards, and a placeholder in both languages.
#pragma once
#include "core/save/Mission.h"

#include <vector>

namespace engine {
class TuningCheck;
}

namespace rw {

void ValidateTuningTable(const std::vector<Mission>& missions, engine::TuningCheck& check);

} // namespace rw
