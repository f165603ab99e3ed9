/*
 * Keeps a tree of objects with local poses, cached world matrices and an active state. Setters
 * mark an object and its descendants dirty, and LocalToWorld rebuilds matrices on demand, parents
 * first, so a clean object has clean ancestors. Each parent owns its children, and moving one
 * passes that ownership through Detach and Adopt. A change of effective activity goes to the
 * current world, or only updates the flags when there is none.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <stdexcept>

namespace engine {

namespace {
constexpr float kDegToRad = 0.017453292f;
}

// Applies z first, then x, then y. QuatToEuler depends on exactly this order.
glm::quat EulerToQuat(const glm::vec3& d) {
    glm::quat y = glm::angleAxis(d.y * kDegToRad, glm::vec3(0, 1, 0));
    glm::quat x = glm::angleAxis(d.x * kDegToRad, glm::vec3(1, 0, 0));
    glm::quat z = glm::angleAxis(d.z * kDegToRad, glm::vec3(0, 0, 1));
    return y * x * z;
}

glm::vec3 QuatToEuler(const glm::quat& q) {
    // Inverse of EulerToQuat (R = Ry * Rx * Rz).
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];
    // Rounding can push the value just past 1, where asin would return NaN.
    sx = glm::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Within about 0.8 degrees of straight up or down, y and z turn about the same axis and
        // cannot be told apart. All of the turn goes to y: angles (90, 30, 10) read back as (90,
        // 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    // Brings angles into [0, 360): -30 becomes 330. Values a hair under a full turn become 0, so
    // that rounding noise such as -0.0001 does not read as almost 360.
    auto wrap = [](float rad) {
        float deg = rad / kDegToRad;
        deg = std::fmod(deg, 360.0f);
        if (deg < 0) deg += 360.0f;
        if (deg >= 359.9995f) deg = 0.0f;
        return deg;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

// Copies the object's own values only; children, components, parent and scene are not taken over.
// The Object base claims the anchor prepared for this copy.
SceneObject::SceneObject(CloneTag, const SceneObject& source)
    : Object(source), layer(source.layer), name_(source.name_), localPosition_(source.localPosition_),
      localRotation_(source.localRotation_), localScale_(source.localScale_), activeSelf_(source.activeSelf_) {}

SceneObject::~SceneObject() {
    // Children first, then components, so that component destructors still see their object.
    children_.clear();
    components_.clear();
}

// The version rises only on the step from clean to dirty. childrenDirty_ means the children are
// marked already: an object that was read and then moved again, with no child read in between,
// skips the walk.
void SceneObject::MarkPoseDirty() {
    if (poseDirty_) return;
    poseDirty_ = true;
    ++poseVersion_;
    if (childrenDirty_) return;
    for (auto& child : children_)
        child->MarkPoseDirty();
    childrenDirty_ = true;
}

// Clears both flags first so that the mark cannot stop early. Needed after a change of parent,
// when the object may already be dirty but its version must still rise.
void SceneObject::MarkTreeDirty() {
    poseDirty_ = false;
    childrenDirty_ = false;
    MarkPoseDirty();
}

uint64_t SceneObject::PoseVersion() const {
    // Reading the matrix first makes the pose clean, so the next move raises the version.
    // Otherwise an object left dirty would move repeatedly under one number.
    LocalToWorld();
    return poseVersion_;
}

// A write of the value already held changes no pose, and an object already dirty has dirty
// descendants: either way there is nothing to mark. Animation writes every part every frame.
void SceneObject::SetLocalPosition(const glm::vec3& p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    MarkPoseDirty();
}

void SceneObject::SetLocalRotation(const glm::quat& q) {
    // Normalized before the comparison, so a scaled copy of the same quaternion does not count as
    // a change, barring rounding.
    glm::quat normalized = glm::normalize(q);
    if (normalized == localRotation_) return;
    localRotation_ = normalized;
    MarkPoseDirty();
}

void SceneObject::SetLocalScale(const glm::vec3& s) {
    if (s == localScale_) return;
    localScale_ = s;
    MarkPoseDirty();
}

glm::vec3 SceneObject::LocalEulerAngles() const {
    return QuatToEuler(localRotation_);
}
void SceneObject::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

const glm::mat4& SceneObject::LocalToWorld() const {
    if (poseDirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        SceneObject* p = Parent();
        // The recursion cleans the ancestors before this object, which upholds the rule that a
        // dirty object has only dirty descendants.
        localToWorld_ = p ? p->LocalToWorld() * local : local;
        poseDirty_ = false;
        // This child is clean now, so the parent's next move has to walk its children again.
        if (parent_) parent_->childrenDirty_ = false;
    }
    return localToWorld_;
}

glm::mat4 SceneObject::WorldToLocal() const {
    // Most objects stand under untransformed holders (the horde's, the pools'): the inverse of the
    // identity is the identity, with no 4x4 inversion for every agent every frame.
    const glm::mat4& toWorld = LocalToWorld();
    static const glm::mat4 kIdentity(1.0f);
    if (toWorld == kIdentity) return kIdentity;
    return glm::inverse(toWorld);
}

glm::vec3 SceneObject::Position() const {
    return glm::vec3(LocalToWorld()[3]);
}

glm::quat SceneObject::Rotation() const {
    // Multiplies the rotations up the chain instead of reading them from the matrix, where scale
    // is mixed in.
    SceneObject* p = Parent();
    return p ? p->Rotation() * localRotation_ : localRotation_;
}

void SceneObject::SetPosition(const glm::vec3& p) {
    SceneObject* parent = Parent();
    // Converts the world point into the parent's space: under an unrotated, unscaled parent at
    // (10, 0, 0), world (12, 0, 0) becomes local (2, 0, 0).
    SetLocalPosition(parent ? glm::vec3(parent->WorldToLocal() * glm::vec4(p, 1.0f)) : p);
}

void SceneObject::SetRotation(const glm::quat& q) {
    SceneObject* parent = Parent();
    // Solves parent rotation * local = q for local; the inverse has to stand on the left.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q);
}

glm::vec3 SceneObject::EulerAngles() const {
    return QuatToEuler(Rotation());
}
void SceneObject::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}

// A per-axis product that leaves rotation out, so it is only approximate for a child turned under
// an unevenly scaled parent.
glm::vec3 SceneObject::LossyScale() const {
    SceneObject* p = Parent();
    return p ? p->LossyScale() * localScale_ : localScale_;
}

glm::vec3 SceneObject::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 SceneObject::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 SceneObject::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}

void SceneObject::LookAt(const glm::vec3& target) {
    glm::vec3 dir = target - Position();
    // A target at the object's own position gives no direction; the rotation is left as it is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    float yaw = std::atan2(dir.x, dir.z);
    // A positive turn about x tips the forward axis down, hence the minus sign. A target straight
    // above gives yaw 0 and pitch -90 degrees.
    float pitch = -std::asin(glm::clamp(dir.y, -1.0f, 1.0f));
    SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * glm::angleAxis(pitch, glm::vec3(1, 0, 0)));
}

glm::vec3 SceneObject::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}
glm::vec3 SceneObject::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}
glm::vec3 SceneObject::TransformDirection(const glm::vec3& local) const {
    // Rotation only: position and scale do not count, so the length is kept.
    return Rotation() * local;
}

// Hides the scene root, so pose code treats top-level objects as parentless. Code that deals with
// ownership or sibling order uses parent_, which does point at the root.
SceneObject* SceneObject::Parent() const {
    return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr;
}

// Hands the child's ownership to the caller; dropping the result destroys the child with its whole
// subtree.
std::unique_ptr<SceneObject> SceneObject::Detach(SceneObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
    if (it == children_.end()) throw std::logic_error("detach of a child that is not there");
    std::unique_ptr<SceneObject> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    for (SceneObject* holder = this; holder; holder = holder->parent_)
        ++holder->treeVersion_;
    return owned;
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> child, int index) {
    child->parent_ = this;
    childrenDirty_ = false; // the newcomer may hold a pose of its own
    // A negative or too large index appends.
    if (index < 0 || index > static_cast<int>(children_.size()))
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_)
        c->SetSceneRecursive(scene);
}

// An object is not its own child. The walk follows parent_, so the scene root counts as an
// ancestor.
bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (SceneObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (isSceneRoot_) return;
    SceneObject* target = parent;
    // No parent means the top level of the object's current scene; without a scene the call has no
    // effect.
    if (!target) {
        if (!scene_) return;
        target = &scene_->Root();
    }
    if (target == parent_) return;
    // Checked before anything is detached, so the throw leaves the tree unchanged.
    if (target == this || target->IsChildOf(*this)) throw std::logic_error("an object cannot be its own ancestor");
    // The world pose has to be taken while the old parent is still in place.
    glm::vec3 worldPos = Position();
    glm::quat worldRot = Rotation();
    glm::vec3 worldScale = LossyScale();
    bool wasActive = activeInHierarchy_;

    std::unique_ptr<SceneObject> self = parent_ ? parent_->Detach(*this) : nullptr;
    if (!self) throw std::logic_error("re-parenting an object that has no owner");
    target->Adopt(std::move(self));
    if (scene_ != target->scene_) SetSceneRecursive(target->scene_);

    if (keepWorldPose) {
        SceneObject* p = Parent();
        localPosition_ = p ? glm::vec3(p->WorldToLocal() * glm::vec4(worldPos, 1.0f)) : worldPos;
        localRotation_ = p ? glm::inverse(p->Rotation()) * worldRot : worldRot;
        glm::vec3 ps = p ? p->LossyScale() : glm::vec3(1.0f);
        // World scale 2 under a parent scale of 4 gives a local scale of 0.5. A parent axis of 0
        // gives 0 instead of a division by zero.
        localScale_ = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                                ps.z != 0 ? worldScale.z / ps.z : 0);
    }
    MarkTreeDirty();

    // Under the scene root, the scene being live decides; elsewhere the parent's effective state
    // does.
    bool parentActive =
        target->isSceneRoot_ ? (target->scene_ && target->scene_->IsLive()) : target->activeInHierarchy_;
    bool nowActive = parentActive && activeSelf_;
    // A move between two active parents, or two inactive ones, activates and deactivates nothing.
    if (nowActive != wasActive) {
        World* world = World::CurrentOrNull();
        if (world && nowActive)
            world->ActivateTree(*this);
        else if (world)
            world->DeactivateTree(*this);
        else
            RefreshHierarchyActive(parentActive);
    }
}

int SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    int from = SiblingIndex();
    // The index is the final place, counted after removal: moving A to 2 in A B C D gives B C A D.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == index) return;
    std::unique_ptr<SceneObject> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(self));
}

// Each part of the path matches a direct child, and the first child of that name is taken without
// trying later namesakes. An empty path returns this object; a missing part returns null.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* node = this;
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto& c : node->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(node);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active || isSceneRoot_) return;
    // Stored even under an inactive parent, where it takes effect once the parent becomes active.
    // An object without a parent does not become active.
    activeSelf_ = active;
    bool parentActive =
        parent_ ? (parent_->isSceneRoot_ ? (scene_ && scene_->IsLive()) : parent_->activeInHierarchy_) : false;
    bool nowActive = parentActive && activeSelf_;
    if (nowActive == activeInHierarchy_) return;
    World* world = World::CurrentOrNull();
    if (!world) {
        RefreshHierarchyActive(parentActive);
        return;
    }
    if (nowActive)
        world->ActivateTree(*this);
    else
        world->DeactivateTree(*this);
}

// Updates only the flags, down the whole subtree, and calls no hooks.
void SceneObject::RefreshHierarchyActive(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& c : children_)
        c->RefreshHierarchyActive(activeInHierarchy_);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    // The owner is set before the world hears of the component, so code run from there can reach
    // its object. The reference stays valid after the move, which transfers only the pointer.
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    if (World* world = World::CurrentOrNull()) world->OnComponentAttached(ref);
    return ref;
}

} // namespace engine
