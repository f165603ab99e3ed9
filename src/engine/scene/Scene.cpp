/*
 * Sets up a scene around a root object that owns the top-level objects; FindRoot searches only
 * those and returns the first match or null.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex)
    : name_(std::move(name)), buildIndex_(buildIndex), root_(std::make_unique<SceneObject>("<scene root>")) {
    root_->isSceneRoot_ = true;
    root_->scene_ = this;
}

Scene::~Scene() = default;

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : root_->Children())
        if (r->Name() == name) return r.get();
    return nullptr;
}

} // namespace engine
