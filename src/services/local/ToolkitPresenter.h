// The visual presenter of the local library's modal screens, built with the interface toolkit in the
// look it is handed: a dimmed full-screen blocker with the placeholder ad card (countdown and close)
// or the test store's sheet (no money charged; buy and cancel). It lives on its own overlay canvas
// above the game and survives scene loads.
#pragma once
#include "services/local/ModalLook.h"
#include "services/local/ServicesPresenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

#include <glm/glm.hpp>
#include <utility>

namespace engine {
class World;
namespace ui {
class RectTransform;
} // namespace ui
} // namespace engine

namespace Trelmore {

class LocalServices;

class ToolkitPresenter final : public ServicesPresenter {
public:
    explicit ToolkitPresenter(engine::World& world, ModalLook look = {}) : world_(world), look_(std::move(look)) {}
    // The library the buttons answer to; set once it exists.
    void Bind(LocalServices& services) { services_ = &services; }

    void ShowAd(const AdCard& card) override;
    void UpdateAd(const AdCard& card) override;
    void HideAd() override;
    void ShowStore(const StoreSheet& sheet) override;
    void HideStore() override;

    // The modal's root, when built (for tests and the player's driver).
    engine::SceneObject* Root() const { return root_.Get(); }

    static constexpr int kSortingOrder = 1000; // above every game canvas

private:
    struct Panel {
        engine::Ref<engine::SceneObject> root;
        engine::Ref<engine::ui::Label> title, notice, detail;
    };
    void EnsureBuilt();
    Panel BuildPanel(const char* name);
    engine::ui::RectTransform& AddSurface(engine::ui::RectTransform& parent, const char* name,
                                          const ModalSurface& surface, glm::vec2 size, glm::vec2 position);
    engine::ui::Label& AddLabel(engine::ui::RectTransform& parent, const char* name, const ModalText& text,
                                glm::vec2 size, glm::vec2 position);
    void AddButton(engine::ui::RectTransform& parent, const char* name, const char* text, const ModalSurface& face,
                   float x, void (ToolkitPresenter::*onClick)());
    void Show(Panel& panel);
    void HideAll();
    void CloseAd();
    void Buy();
    void Cancel();
    static std::string CountdownText(const AdCard& card);

    engine::World& world_;
    ModalLook look_;
    LocalServices* services_ = nullptr;
    engine::Ref<engine::SceneObject> root_;
    Panel ad_;
    Panel store_;
};

} // namespace Trelmore
