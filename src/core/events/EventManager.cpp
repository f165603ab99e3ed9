// The bus's table of handler chains. A chain is an immutable list swapped on every change, so a
// raise keeps the list it started with however its handlers change the table.
#include "core/events/EventManager.h"

#include <fmt/format.h>
#include <unordered_map>

namespace rw {
namespace {

template <class Handler> struct Chain {
    std::shared_ptr<const std::vector<Handler>> handlers = std::make_shared<std::vector<Handler>>();
};

template <class Handler> std::unordered_map<EventTypes, Chain<Handler>>& eventDictionary() {
    // Made at first use and never cleared: it outlives every scene.
    static std::unordered_map<EventTypes, Chain<Handler>> table;
    return table;
}

template <class Handler> void CheckShape(EventTypes eventName, const Chain<Handler>& chain, const Handler& handler) {
    // An empty chain takes any shape: the next registration starts a new chain there.
    if (chain.handlers->empty() || chain.handlers->front().shape == handler.shape) return;
    throw InvalidEventCast(fmt::format("handler shape does not match the chain of {}", engine::EnumName(eventName)));
}

} // namespace

void EventManager::Register(EventTypes eventName, Handler handler) {
    auto& chain = eventDictionary<Handler>()[eventName];
    CheckShape(eventName, chain, handler);
    auto next = std::make_shared<std::vector<Handler>>(*chain.handlers);
    next->push_back(std::move(handler));
    chain.handlers = std::move(next);
}

void EventManager::Unregister(EventTypes eventName, const Handler& handler) {
    auto& table = eventDictionary<Handler>();
    auto found = table.find(eventName);
    if (found == table.end()) return;
    Chain<Handler>& chain = found->second;
    CheckShape(eventName, chain, handler);
    const auto& current = *chain.handlers;
    for (size_t i = current.size(); i-- > 0;) {
        if (!current[i].SameAs(handler)) continue;
        auto next = std::make_shared<std::vector<Handler>>(current);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        chain.handlers = std::move(next);
        return;
    }
}

void EventManager::InvokeEvent(EventTypes eventName) {
    Dispatch(eventName, typeid(void), nullptr, nullptr);
}

void EventManager::Dispatch(EventTypes eventName, std::type_index type, void* exact, EventArgs* base) {
    auto& table = eventDictionary<Handler>();
    auto found = table.find(eventName);
    if (found == table.end()) return;
    // The snapshot: changes made by the handlers below swap the table's list, not this one.
    std::shared_ptr<const std::vector<Handler>> handlers = found->second.handlers;
    if (handlers->empty()) return;
    std::type_index shape = handlers->front().shape;
    void* payload = nullptr;
    if (shape == type)
        payload = exact;
    else if (base && shape == typeid(EventArgs))
        payload = base;
    else
        return;
    for (const Handler& handler : *handlers) {
        if (handler.anchor && !handler.anchor->target) continue;
        handler.call(handler, payload);
    }
}

int EventManager::HandlerCount(EventTypes eventName) {
    auto& table = eventDictionary<Handler>();
    auto found = table.find(eventName);
    return found == table.end() ? 0 : static_cast<int>(found->second.handlers->size());
}

} // namespace rw
