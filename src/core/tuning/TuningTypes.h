// What the tuning records share: how they name assets and other records, and their checks.
#pragma once
#include "engine/data/Reflect.h"
#include "engine/data/TuningLoader.h"

#include <string>

namespace rw {

// The name of an asset of the content (an icon, a sprite, a render texture or a sound clip);
// empty for none. The content resolves it; the record only carries it.
using AssetRef = std::string;

// The name of another tuning record, as keyed in its table; empty for none.
using TuningRef = std::string;

} // namespace rw
