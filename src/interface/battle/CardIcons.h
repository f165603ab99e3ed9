// The pictures of cards and items: their tuning names an asset, which the content turns into an image.
#pragma once
#include "core/tuning/TuningTypes.h"
#include "engine/base/Image.h"

#include <functional>
#include <memory>
#include <string>

namespace rw {

// Turns an asset name into a picture. The battle display's content sets it; without one, images keep
// their colour and show no picture.
class CardIcons {
public:
    using Resolver = std::function<std::shared_ptr<const engine::Image>(const AssetRef&)>;
    static void SetResolver(Resolver resolver) { Slot() = std::move(resolver); }
    static std::shared_ptr<const engine::Image> Get(const AssetRef& name) { return Slot() ? Slot()(name) : nullptr; }

private:
    static Resolver& Slot() {
        static Resolver resolver;
        return resolver;
    }
};

} // namespace rw
