// The small interfaces through which a component on an interface object hears the pointer. The
// event system finds the nearest object (from what was hit, upwards) that has a handler of the kind
// and calls each enabled handler on it.
#pragma once
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
}

namespace engine::ui {

struct PointerEvent {
    glm::vec2 position{0.0f};      // screen pixels, y down
    glm::vec2 pressPosition{0.0f}; // where the finger went down
    glm::vec2 delta{0.0f};         // since the previous event
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
    // Whether a drag that has travelled `travel` screen pixels when it begins is this handler's;
    // one that is not goes to the nearest handler further up.
    virtual bool TakesDrag(glm::vec2 travel) const {
        (void)travel;
        return true;
    }
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

} // namespace engine::ui
