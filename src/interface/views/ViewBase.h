// The root of every screen element: a component that its owner prepares with Initialize.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class ViewBase : public engine::Component {
public:
    using engine::Component::Component;
    // Prepares the view; owners call it, and calling it again is allowed.
    virtual void Initialize() {}
};

} // namespace rw
