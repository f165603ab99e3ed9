// Pointer routing: hit test, handler lookup, press, drag, click and exit.
#include "engine/ui/EventSystem.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine::ui {

namespace {

// A finger must travel this share of the screen's width before a press becomes a drag.
constexpr float kDragThresholdOfWidth = 0.012f;

template <class H> std::vector<H*> HandlersOn(const SceneObject& object) {
    std::vector<H*> out;
    for (auto& c : object.Components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled()) out.push_back(h);
    return out;
}

template <class... H> bool HasAny(const SceneObject& object) {
    return (!HandlersOn<H>(object).empty() || ...);
}

// The nearest object, from `hit` up to its canvas, with a handler of one of the kinds.
template <class... H> SceneObject* NearestWith(SceneObject* hit) {
    for (SceneObject* o = hit; o; o = o->Parent()) {
        if (HasAny<H...>(*o)) return o;
        if (o->GetComponent<Canvas>() && (!o->Parent() || !RectOf(*o->Parent()))) break; // the canvas is the top
    }
    return nullptr;
}

// From `object` upwards, the first object with a drag handler that takes a drag of `travel`.
SceneObject* DragTakerFrom(SceneObject* object, glm::vec2 travel) {
    for (SceneObject* o = object; o; o = o->Parent() ? NearestWith<IDragHandler>(o->Parent()) : nullptr) {
        std::vector<IDragHandler*> handlers = HandlersOn<IDragHandler>(*o);
        if (std::any_of(handlers.begin(), handlers.end(), [&](IDragHandler* h) { return h->TakesDrag(travel); }))
            return o;
    }
    return nullptr;
}

// An object can take the pointer while it is active and no control or group on it refuses.
bool CanTakePointer(const SceneObject& object) {
    if (!object.ActiveInHierarchy() || !GroupsInteractable(object)) return false;
    for (Selectable* s : object.GetComponents<Selectable>())
        if (!s->IsInteractable()) return false;
    return true;
}

template <class H, class F> void Send(SceneObject* target, F&& call) {
    if (!target) return;
    for (H* h : HandlersOn<H>(*target))
        World::Guard("pointer handler", [&] { call(*h); });
}

bool Inside(glm::vec4 clip, glm::vec2 p) {
    return p.x >= clip.x && p.x <= clip.z && p.y >= clip.y && p.y <= clip.w;
}

std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* o = object.Parent(); o && RectOf(*o); o = o->Parent())
        path = o->Name() + "/" + path;
    return path;
}

} // namespace

EventSystem::EventSystem(World& world) : world_(world), ui_(world.Get<UiSystem>()) {
    world.Get<Input>(); // made first, so the input system ticks before the pointer is read
}

Graphic* EventSystem::Raycast(glm::vec2 screen) {
    std::vector<DrawItem> items = ui_.CollectDrawItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const DrawItem& item = *it;
        if (!item.graphic->raycastTarget || !item.blocksRaycasts || !Inside(item.clip, screen)) continue;
        if (item.graphic->Rect().ContainsScreenPoint(screen)) return item.graphic;
    }
    return nullptr;
}

SceneObject* EventSystem::PressTargetAt(glm::vec2 screen) {
    Graphic* hit = Raycast(screen);
    if (!hit) return nullptr;
    SceneObject* target = NearestWith<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(&hit->Owner());
    return target && CanTakePointer(*target) ? target : nullptr;
}

PointerEvent EventSystem::Event(glm::vec2 position) {
    PointerEvent e{position, pressPosition_, position - lastPosition_};
    lastPosition_ = position;
    return e;
}

void EventSystem::Down(glm::vec2 position) {
    if (held_) Up(lastPosition_); // a lost release: finish the old press first
    held_ = true;
    dragging_ = false;
    pressPosition_ = lastPosition_ = position;
    PointerEvent event = Event(position);
    Graphic* hit = Raycast(position);
    SceneObject* hitObject = hit ? &hit->Owner() : nullptr;
    pressed_ = PressTargetAt(position);
    eligibleForClick_ = pressed_.IsAlive();
    SceneObject* drag = NearestWith<IDragHandler>(hitObject);
    dragged_ = drag && CanTakePointer(*drag) ? drag : nullptr;
    Hover(NearestWith<IPointerEnterHandler, IPointerExitHandler>(hitObject), event);
    Send<IPointerDownHandler>(pressed_.Get(), [&](auto& h) { h.OnPointerDown(event); });
}

void EventSystem::Hover(SceneObject* now, const PointerEvent& event) {
    if (now == entered_.Get()) return;
    Send<IPointerExitHandler>(entered_.Get(), [&](auto& h) { h.OnPointerExit(event); });
    entered_ = now;
    Send<IPointerEnterHandler>(now, [&](auto& h) { h.OnPointerEnter(event); });
}

void EventSystem::Move(glm::vec2 position) {
    if (!held_) {
        lastPosition_ = position;
        return;
    }
    PointerEvent event = Event(position);
    Graphic* hit = Raycast(position);
    Hover(NearestWith<IPointerEnterHandler, IPointerExitHandler>(hit ? &hit->Owner() : nullptr), event);
    float threshold = kDragThresholdOfWidth * float(world_.Get<Screen>().Width());
    if (!dragging_ && dragged_ && glm::length(position - pressPosition_) >= threshold) {
        // A list that scrolls only across the finger's way hands the drag to the one around it.
        SceneObject* taker = DragTakerFrom(dragged_.Get(), position - pressPosition_);
        dragged_ = taker && CanTakePointer(*taker) ? taker : nullptr;
        if (dragged_) {
            dragging_ = true;
            Send<IBeginDragHandler>(dragged_.Get(), [&](auto& h) { h.OnBeginDrag(event); });
            // Dragging something else (a list under a button) ends the press without a click.
            if (pressed_.Get() != dragged_.Get()) {
                Send<IPointerUpHandler>(pressed_.Get(), [&](auto& h) { h.OnPointerUp(event); });
                pressed_ = nullptr;
                eligibleForClick_ = false;
            }
        }
    }
    if (dragging_) Send<IDragHandler>(dragged_.Get(), [&](auto& h) { h.OnDrag(event); });
}

void EventSystem::Up(glm::vec2 position) {
    if (!held_) return;
    held_ = false;
    PointerEvent event = Event(position);
    SceneObject* pressed = pressed_.Get();
    Send<IPointerUpHandler>(pressed, [&](auto& h) { h.OnPointerUp(event); });
    if (pressed && eligibleForClick_ && PressTargetAt(position) == pressed)
        Send<IPointerClickHandler>(pressed, [&](auto& h) { h.OnPointerClick(event); });
    if (dragging_) Send<IEndDragHandler>(dragged_.Get(), [&](auto& h) { h.OnEndDrag(event); });
    // The finger has left the screen: whatever it was over hears it go.
    Send<IPointerExitHandler>(entered_.Get(), [&](auto& h) { h.OnPointerExit(event); });
    pressed_ = dragged_ = entered_ = nullptr;
    dragging_ = eligibleForClick_ = false;
}

void EventSystem::Tick(FrameStage stage, const FrameTime&) {
    if (stage != FrameStage::Input) return;
    std::vector<PointerSample> samples = world_.Get<Input>().PointerSamples();
    if (samples.empty()) return;
    // Layout first: what was built or changed since the last frame is hit where it will be drawn.
    ui_.LayoutAll();
    for (const PointerSample& s : samples) {
        switch (s.phase) {
        case PointerPhase::Down:
            Down(s.position);
            break;
        case PointerPhase::Move:
            Move(s.position);
            break;
        case PointerPhase::Up:
            Up(s.position);
            break;
        }
    }
}

std::vector<UiElement> EventSystem::VisibleElements() {
    ui_.LayoutAll();
    const Screen& screen = world_.Get<Screen>();
    UiRect screenBox{glm::vec2(0.0f), glm::vec2(float(screen.Width()), float(screen.Height()))};
    std::vector<UiElement> out;
    std::vector<const SceneObject*> listed;
    auto visibleBox = [&](const RectTransform& rect, glm::vec4 clip) {
        UiRect box = rect.ScreenRect().Intersect({glm::vec2(clip.x, clip.y), glm::vec2(clip.z, clip.w)});
        return box.Intersect(screenBox);
    };
    for (const DrawItem& item : ui_.CollectDrawItems()) {
        if (item.alpha <= 0.0f) continue;
        SceneObject& owner = item.graphic->Owner();
        if (auto* label = dynamic_cast<Label*>(item.graphic); label && item.graphic->color.a > 0.0f) {
            UiRect box = visibleBox(label->Rect(), item.clip);
            std::string text = label->PlainText();
            if (box.Width() > 0 && box.Height() > 0 && !text.empty()) {
                Graphic* top = Raycast(box.Center());
                bool uncovered =
                    !top || &top->Owner() == &owner || owner.IsChildOf(top->Owner()) || top->Owner().IsChildOf(owner);
                out.push_back({ElementKind::Label, owner, PathOf(owner), text, box, uncovered});
            }
        }
        // The control this graphic belongs to: on its object or above it.
        for (SceneObject* o = &owner; o && RectOf(*o); o = o->Parent()) {
            Selectable* control = o->GetComponent<Selectable>();
            if (!control) continue;
            if (std::ranges::find(listed, o) != listed.end() || !control->IsInteractable() || !item.blocksRaycasts)
                break;
            UiRect box = visibleBox(*RectOf(*o), item.clip);
            if (box.Width() <= 0 || box.Height() <= 0) break;
            ElementKind kind = dynamic_cast<Button*>(control)   ? ElementKind::Button
                               : dynamic_cast<Toggle*>(control) ? ElementKind::Toggle
                               : dynamic_cast<Slider*>(control) ? ElementKind::Slider
                                                                : ElementKind::Control;
            listed.push_back(o);
            out.push_back({kind, *o, PathOf(*o), "", box, PressTargetAt(box.Center()) == o});
            break;
        }
    }
    return out;
}

} // namespace engine::ui
