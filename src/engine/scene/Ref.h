// A checked reference to a scene object or component. A destroyed target reads as empty;
// using an empty reference throws DeadReference. Copies made inside a clone point into the copy.
#pragma once
#include "engine/scene/Object.h"

#include <concepts>
#include <cstddef>
#include <typeinfo>

namespace engine {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : anchor_(target ? target->GetAnchor() : nullptr) {}
    Ref(T& target) : anchor_(target.GetAnchor()) {}
    Ref(const Ref& other) : anchor_(Redirected(other.anchor_)) {}
    Ref(Ref&& other) noexcept = default;
    template <class U>
    requires std::derived_from<U, T> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    Ref& operator=(const Ref& other) {
        anchor_ = Redirected(other.anchor_);
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept = default;
    Ref& operator=(std::nullptr_t) {
        anchor_.reset();
        return *this;
    }

    // The target, or null when it is gone.
    T* Get() const { return anchor_ && anchor_->target ? static_cast<T*>(anchor_->target) : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }

    template <class U> Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T& Checked() const {
        T* target = Get();
        if (!target) throw DeadReference(typeid(T).name());
        return *target;
    }
    static std::shared_ptr<Anchor> Redirected(const std::shared_ptr<Anchor>& anchor) {
        CloneScope* scope = CloneScope::Active();
        return scope ? scope->Redirect(anchor) : anchor;
    }

    std::shared_ptr<Anchor> anchor_;
};

} // namespace engine
