// A list of listeners that a control raises (a click, a new value). Each listener has an identity,
// an owner and an operation, so that adding the same one twice and removing it once leaves one, and
// code can remove exactly what it added. Listeners marked persistent belong to the authored scene and
// survive RemoveAllListeners. Owners that are engine objects are held by checked reference: a listener
// whose owner is gone is skipped, and a clone points its copied listeners at the copied owners.
#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {

template <class... Args> class UiEvent {
public:
    // A member operation of `owner`; its identity is (owner, operation).
    template <class Owner> void AddListener(Owner* owner, void (Owner::*operation)(Args...), bool persistent = false) {
        Listener l = MakeListener(owner, OperationKey(operation), persistent);
        l.call = [operation](void* target, Args... args) { (static_cast<Owner*>(target)->*operation)(args...); };
        listeners_.push_back(std::move(l));
    }
    // A callable under a name chosen by the owner; its identity is (owner, name).
    template <class Owner>
    void AddListener(Owner* owner, std::string_view name, std::function<void(Args...)> call, bool persistent = false) {
        Listener l = MakeListener(owner, NameKey(name), persistent);
        l.call = [call = std::move(call)](void*, Args... args) { call(args...); };
        listeners_.push_back(std::move(l));
    }
    // Removes one listener of this identity (the latest added), persistent or not.
    template <class Owner> bool RemoveListener(Owner* owner, void (Owner::*operation)(Args...)) {
        return RemoveOne(Identity(owner), OperationKey(operation));
    }
    template <class Owner> bool RemoveListener(Owner* owner, std::string_view name) {
        return RemoveOne(Identity(owner), NameKey(name));
    }
    // Removes the listeners that code added; the authored (persistent) ones stay.
    void RemoveAllListeners() {
        std::erase_if(listeners_, [](const Listener& l) { return !l.persistent; });
    }
    size_t ListenerCount() const { return listeners_.size(); }

    // Calls every listener in the order added. Changes made during the call apply to the next one;
    // each call is guarded, so a failing listener does not stop the others.
    void Invoke(Args... args) const {
        std::vector<Listener> snapshot = listeners_;
        for (const Listener& l : snapshot) {
            void* target = l.raw;
            if (l.cast) {
                // Held by checked reference: an owner that is gone is skipped.
                Object* alive = l.objectOwner.Get();
                if (!alive) continue;
                target = l.cast(alive);
            }
            World::Guard("interface listener", [&] { l.call(target, args...); });
        }
    }

private:
    using Key = std::array<char, 32>;
    struct Listener {
        Ref<Object> objectOwner;
        void* raw = nullptr;
        void* (*cast)(Object*) = nullptr; // set when the owner is an engine object
        Key key{};
        bool persistent = false;
        std::function<void(void*, Args...)> call;
    };

    template <class Owner> static Listener MakeListener(Owner* owner, Key key, bool persistent) {
        Listener l;
        l.raw = const_cast<void*>(static_cast<const void*>(owner));
        if constexpr (std::derived_from<Owner, Object>) {
            l.objectOwner = Ref<Object>(static_cast<Object*>(owner));
            l.cast = [](Object* o) -> void* { return static_cast<void*>(static_cast<Owner*>(o)); };
        }
        l.key = key;
        l.persistent = persistent;
        return l;
    }
    template <class Owner> static const void* Identity(Owner* owner) { return static_cast<const void*>(owner); }
    template <class Op> static Key OperationKey(Op operation) {
        static_assert(sizeof(Op) < sizeof(Key));
        Key key{};
        key[0] = 'm';
        std::memcpy(key.data() + 1, &operation, sizeof(Op));
        return key;
    }
    static Key NameKey(std::string_view name) {
        Key key{};
        key[0] = 'n';
        size_t hash = std::hash<std::string_view>{}(name);
        std::memcpy(key.data() + 1, &hash, sizeof hash);
        std::memcpy(key.data() + 1 + sizeof hash, name.data(), std::min(name.size(), key.size() - 1 - sizeof hash));
        return key;
    }
    const void* CurrentOwner(const Listener& l) const {
        if (!l.cast) return l.raw;
        Object* alive = l.objectOwner.Get();
        return alive ? static_cast<const void*>(l.cast(alive)) : nullptr;
    }
    bool RemoveOne(const void* owner, const Key& key) {
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
            if (it->key == key && CurrentOwner(*it) == owner) {
                listeners_.erase(std::next(it).base());
                return true;
            }
        return false;
    }

    std::vector<Listener> listeners_;
};

} // namespace engine::ui
