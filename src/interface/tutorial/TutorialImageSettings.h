// One card the battle tutorial's pick popup can show: its picture and its caption.
#pragma once
#include "engine/base/Image.h"

#include <memory>
#include <string>

namespace rw {

struct TutorialImageSettings {
    std::shared_ptr<const engine::Image> Image;
    std::string Text;
};

} // namespace rw
