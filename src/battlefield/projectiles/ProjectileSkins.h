// Shows one model of a shot and hides another, and picks a skin's model out of a list.
#pragma once
#include "engine/scene/SceneObject.h"

#include <vector>

namespace rw {

inline void ShowModel(const engine::Ref<engine::SceneObject>& shown, const engine::Ref<engine::SceneObject>& hidden) {
    if (hidden) hidden->SetActive(false);
    if (shown) shown->SetActive(true);
}

// The skin's entry; the first one for an index the list does not have, none for an empty list.
inline engine::Ref<engine::SceneObject> SkinModel(const std::vector<engine::Ref<engine::SceneObject>>& models, int a) {
    if (models.empty()) return nullptr;
    return models[a >= 0 && a < static_cast<int>(models.size()) ? a : 0];
}

// Hides every model of the list and gives the skin's entry, as `SkinModel` does: the caller shows it.
inline engine::Ref<engine::SceneObject> PickSkinModel(const std::vector<engine::Ref<engine::SceneObject>>& models,
                                                      int a) {
    for (const auto& model : models)
        if (model) model->SetActive(false);
    return SkinModel(models, a);
}

} // namespace rw
