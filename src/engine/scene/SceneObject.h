// A scene object: a named node with a transform, ordered children and components.
// Activation is hierarchical and immediate; see World for when hooks run.
#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class Scene;
class World;

class SceneObject final : public Object {
public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer = 0;

    // --- transform (y up, forward +z; a positive yaw turns +z toward +x; angles in degrees)
    const glm::vec3& LocalPosition() const { return localPosition_; }
    const glm::quat& LocalRotation() const { return localRotation_; }
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& q);
    void SetLocalScale(const glm::vec3& s);
    void SetLocalScale(float s) { SetLocalScale(glm::vec3(s)); }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    // Turns the object so that its forward axis points at `target` (up stays world up).
    void LookAt(const glm::vec3& target);

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    // Bumped whenever this object's world pose may have changed; renderers cache against it.
    uint64_t PoseVersion() const;
    // Bumped whenever an object leaves the tree below this one (destroyed or moved away): while it
    // holds, every object found below stays there, so that a holder of many (an animated rig) need
    // not check each of them every frame.
    uint64_t TreeVersion() const { return treeVersion_; }

    // --- hierarchy
    SceneObject* Parent() const;
    // Re-parenting keeps the world pose unless told otherwise. Null moves the object to its scene's top.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    size_t ChildCount() const { return children_.size(); }
    SceneObject& Child(size_t index) const { return *children_.at(index); }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Finds a descendant by a slash-separated path of names ("Panel/Button").
    SceneObject* Find(std::string_view path) const;
    bool IsChildOf(const SceneObject& ancestor) const;
    Scene* GetScene() const { return scene_; }

    // --- activation
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- components
    template <class T, class... Args> T& AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class World;
    friend class Scene;
    struct CloneTag {};
    // The copy of `source` made by a clone: name, pose, layer and own activity; no children or components.
    SceneObject(CloneTag, const SceneObject& source);

    Component& Attach(std::unique_ptr<Component> component);
    void MarkPoseDirty();
    // Marks this object and everything below it, whatever the marks say: a new parent moves them all.
    void MarkTreeDirty();
    void RefreshHierarchyActive(bool parentActive);
    std::unique_ptr<SceneObject> Detach(SceneObject& child);
    void Adopt(std::unique_ptr<SceneObject> child, int index = -1);
    void SetSceneRecursive(Scene* scene);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    std::string name_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 localToWorld_{1.0f};
    mutable bool poseDirty_ = true;
    // Every child is marked already (and so everything below them): a moving figure need not visit
    // its parts, which the crowd would otherwise read once per agent part every frame.
    mutable bool childrenDirty_ = false;
    mutable uint64_t poseVersion_ = 1;
    uint64_t treeVersion_ = 0;

    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isSceneRoot_ = false;
    bool destroyQueued_ = false;
};

// Euler angles in degrees, applied z, then x, then y.
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);

} // namespace engine

#include "engine/scene/Component.h"

namespace engine {

template <class T, class... Args> T& SceneObject::AddComponent(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T> T* SceneObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = ComponentAs<T>(c.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
    return out;
}

template <class T> void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
        if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
    for (auto& child : children_)
        child->CollectInChildren(out, includeInactive);
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out.empty() ? nullptr : out.front();
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

} // namespace engine
