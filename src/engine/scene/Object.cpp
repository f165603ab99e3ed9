/*
 * Gives each object the anchor its references share, and swaps anchors during a deep copy. Prepare
 * lists a fresh anchor per source object; the copy constructor claims it and Redirect gives the
 * same one to copied references, whichever comes first. All sources must therefore be prepared
 * before copying starts, or references to the others stay on the originals.
 */
#include "engine/scene/Object.h"

#include <unordered_map>

namespace engine {
namespace {
thread_local CloneScope* activeScope = nullptr;
}

struct CloneScope::Impl {
    std::unordered_map<const Anchor*, std::shared_ptr<Anchor>> redirect;
};

Object::Object() : anchor_(std::make_shared<Anchor>()) {
    anchor_->target = this;
}

Object::Object(const Object& other) {
    if (CloneScope* scope = CloneScope::Active()) anchor_ = scope->TakeFor(other);
    // Reached outside a clone, or when the source was not prepared.
    if (!anchor_) anchor_ = std::make_shared<Anchor>();
    anchor_->target = this;
}

Object::~Object() {
    anchor_->target = nullptr;
}

// Scopes nest per thread: each remembers the one before it and restores it at its end, so they
// must close in reverse order.
CloneScope::CloneScope() : impl_(std::make_unique<Impl>()), previous_(activeScope) {
    activeScope = this;
}
CloneScope::~CloneScope() {
    activeScope = previous_;
}
CloneScope* CloneScope::Active() {
    return activeScope;
}

void CloneScope::Prepare(const Object& source) {
    impl_->redirect.emplace(source.GetAnchor().get(), std::make_shared<Anchor>());
}

std::shared_ptr<Anchor> CloneScope::Redirect(const std::shared_ptr<Anchor>& anchor) const {
    if (!anchor) return anchor;
    auto found = impl_->redirect.find(anchor.get());
    return found == impl_->redirect.end() ? anchor : found->second;
}

std::shared_ptr<Anchor> CloneScope::TakeFor(const Object& source) {
    auto found = impl_->redirect.find(source.GetAnchor().get());
    return found == impl_->redirect.end() ? nullptr : found->second;
}

} // namespace engine
