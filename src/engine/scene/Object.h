// The root of everything a reference can point at: scene objects and their components.
// Each object owns an anchor that references share; destruction empties the anchor, so every
// reference to the object reads as empty from then on.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class Object;

struct Anchor {
    Object* target = nullptr;
};

// Thrown when code uses a reference whose object is gone (or was never set).
class DeadReference : public std::runtime_error {
public:
    explicit DeadReference(const char* type) : std::runtime_error(std::string("dead reference to ") + type) {}
};

class Object {
public:
    Object();
    // Copying is cloning: inside a clone the copy takes the anchor prepared for it, so that
    // references copied alongside it are redirected to the copy.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::shared_ptr<Anchor>& GetAnchor() const { return anchor_; }

private:
    std::shared_ptr<Anchor> anchor_;
};

// During a deep copy the source tree's anchors map to fresh anchors; references copied while a
// CloneScope is open are redirected through that map.
class CloneScope {
public:
    CloneScope();
    ~CloneScope();
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;

    // Prepares the anchor that the copy of `source` will own.
    void Prepare(const Object& source);
    static CloneScope* Active();
    std::shared_ptr<Anchor> Redirect(const std::shared_ptr<Anchor>& anchor) const;
    std::shared_ptr<Anchor> TakeFor(const Object& source);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    CloneScope* previous_;
};

} // namespace engine
