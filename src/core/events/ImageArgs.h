// An interface image; declared for completeness and never raised.
#pragma once
#include "core/events/EventArgs.h"
#include "engine/scene/Component.h"
#include <utility>

namespace rw {

struct ImageArgs : EventArgs {
    ImageArgs() = default;
    explicit ImageArgs(engine::Ref<engine::Component> image) : image(std::move(image)) {}
    engine::Ref<engine::Component> image;
};

} // namespace rw
