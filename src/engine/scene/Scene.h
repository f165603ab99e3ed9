// A scene: a named set of top-level objects, built by a registered builder when loaded.
#pragma once
#include "engine/scene/SceneObject.h"

#include <memory>
#include <string>

namespace engine {

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    // Top-level objects in authored order.
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return root_->Children(); }
    SceneObject& Root() { return *root_; }
    bool IsLive() const { return live_; }
    SceneObject* FindRoot(std::string_view name) const;

private:
    friend class World;
    std::string name_;
    int buildIndex_;
    std::unique_ptr<SceneObject> root_;
    bool live_ = false;
};

} // namespace engine
