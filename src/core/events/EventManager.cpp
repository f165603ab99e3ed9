// The bus's table of handler chains. A raise holds the list it started with; a change made while
// some raise holds the list swaps in a changed copy, so that raise keeps its list. A change made
// while no raise runs (a horde enabling and disabling) edits the list in place.
#include "core/events/EventManager.h"

#include <fmt/format.h>
#include <unordered_map>

namespace rw {
namespace {

template <class Handler> struct Chain {
    std::shared_ptr<std::vector<Handler>> handlers = std::make_shared<std::vector<Handler>>();

    // The list to change: this one when no raise holds it, else a copy that replaces it.
    std::vector<Handler>& Editable() {
        if (handlers.use_count() > 1) handlers = std::make_shared<std::vector<Handler>>(*handlers);
        return *handlers;
    }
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
    chain.Editable().push_back(std::move(handler));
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
        std::vector<Handler>& list = chain.Editable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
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
