// The process-wide event bus: components announce state changes by EventTypes and the
// operations registered for that kind run at once, in registration order, inside the raise.
//
//   EventManager::RegisterEvent(EventTypes::Win, this, &GameManager::Win);            // no payload
//   EventManager::RegisterEvent(EventTypes::EarnExp, this, &LevelSliderView::EarnExp); // (EventArgs&)
//   EventManager::InvokeEvent(EventTypes::EarnExp, IntArgs(5));
//   EventManager::UnregisterEvent(EventTypes::Win, this, &GameManager::Win);
//
// Dispatch rules:
// - A handler is identified by (owner, operation); registering twice runs it twice, and removal
//   takes out the last equal entry.
// - Every handler of one event has one shape: no payload, or one payload type. Registering or
//   removing another shape throws InvalidEventCast and leaves the chain alone.
// - A raise with payload static type T runs a chain declared on T, or on EventArgs when T is a
//   payload record; any other combination does nothing.
// - Each raise runs the chain as it stood when the raise began: handlers added meanwhile run from
//   the next raise, handlers removed meanwhile still run in this one. Nested raises run at once,
//   depth first. A handler that throws ends the raise and the exception reaches the raiser.
// - A handler whose owner is a scene object or component that no longer exists is skipped.
// The bus lives as long as the process and has no lock: it is used from the main thread only.
#pragma once
#include "core/enums/EventTypes.h"
#include "core/events/EventArgs.h"
#include "engine/scene/Object.h"

#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace rw {

// A handler whose shape differs from the chain it is added to or removed from.
class InvalidEventCast : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class EventManager {
public:
    // Appends a handler: an operation of `owner` that takes nothing or one payload.
    template <class O, class Op> static void RegisterEvent(EventTypes eventName, O* owner, Op operation) {
        Register(eventName, MakeHandler(owner, operation, true));
    }
    // Removes the last entry equal to (owner, operation); nothing if there is none.
    template <class O, class Op> static void UnregisterEvent(EventTypes eventName, O* owner, Op operation) {
        // The owner may already be gone: removal only compares identities.
        Unregister(eventName, MakeHandler(owner, operation, false));
    }

    // Raises without payload.
    static void InvokeEvent(EventTypes eventName);

    // Raises with one payload of the static type T; every handler sees this very object.
    template <class T> static void InvokeEvent(EventTypes eventName, T& arg) {
        using P = std::remove_const_t<T>;
        P* payload = const_cast<P*>(&arg);
        if constexpr (std::is_base_of_v<EventArgs, P>)
            Dispatch(eventName, typeid(P), payload, static_cast<EventArgs*>(payload));
        else
            Dispatch(eventName, typeid(P), payload, nullptr);
    }
    template <class T>
    requires(!std::is_lvalue_reference_v<T>) static void InvokeEvent(EventTypes eventName, T&& arg) {
        T& named = arg;
        InvokeEvent(eventName, named);
    }

    // Handlers now in the event's chain (0 for an event never registered).
    static int HandlerCount(EventTypes eventName);

private:
    using OperationBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Handler {
        const void* owner = nullptr;
        std::type_index operationType = typeid(void);
        OperationBytes operation{};
        // The payload type, or void for a handler that takes none.
        std::type_index shape = typeid(void);
        // Set when the owner is a scene object or component, so that a dead owner is skipped.
        std::shared_ptr<engine::Anchor> anchor;
        void (*call)(const Handler&, void* payload) = nullptr;

        bool SameAs(const Handler& other) const {
            return owner == other.owner && operationType == other.operationType && operation == other.operation;
        }
    };

    template <class Op> struct OperationTraits;
    template <class C, class R> struct OperationTraits<R (C::*)()> { using Payload = void; };
    template <class C, class R> struct OperationTraits<R (C::*)() const> { using Payload = void; };
    template <class C, class R, class A> struct OperationTraits<R (C::*)(A)> {
        using Payload = std::remove_cvref_t<A>;
    };
    template <class C, class R, class A> struct OperationTraits<R (C::*)(A) const> {
        using Payload = std::remove_cvref_t<A>;
    };

    template <class O, class Op> static Handler MakeHandler(O* owner, Op operation, bool watchOwner) {
        static_assert(std::is_member_function_pointer_v<Op>, "a handler is an operation of its owner");
        static_assert(sizeof(Op) <= sizeof(OperationBytes));
        using Payload = typename OperationTraits<Op>::Payload;
        Handler handler;
        handler.owner = owner;
        handler.operationType = typeid(Op);
        std::memcpy(handler.operation.data(), &operation, sizeof(Op));
        handler.shape = typeid(Payload);
        if constexpr (std::is_base_of_v<engine::Object, O>)
            if (watchOwner) handler.anchor = owner->GetAnchor();
        handler.call = &Call<O, Op>;
        return handler;
    }

    template <class O, class Op> static void Call(const Handler& handler, void* payload) {
        Op operation;
        std::memcpy(&operation, handler.operation.data(), sizeof(Op));
        O* owner = static_cast<O*>(const_cast<void*>(handler.owner));
        using Payload = typename OperationTraits<Op>::Payload;
        if constexpr (std::is_void_v<Payload>)
            (owner->*operation)();
        else
            (owner->*operation)(*static_cast<Payload*>(payload));
    }

    static void Register(EventTypes eventName, Handler handler);
    static void Unregister(EventTypes eventName, const Handler& handler);
    // `exact` is the payload as its static type, `base` the same object as EventArgs (or null).
    static void Dispatch(EventTypes eventName, std::type_index type, void* exact, EventArgs* base);
};

} // namespace rw
