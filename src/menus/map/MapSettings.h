// One map card of the map tab: its picture, its name per language and whether it is open.
#pragma once
#include "engine/base/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace rw {

struct MapSettings {
    std::shared_ptr<const engine::Image> MapIcon;
    std::vector<std::string> MapNames; // 0 English, 1 Turkish
    bool IsOpened = true;
};

} // namespace rw
