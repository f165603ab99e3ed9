// The base of text labels: shows the entry of `names` for the chosen language and, while enabled,
// follows a change of language. Stand-in until the view layer lands.
#pragma once
#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "core/interfaces/ITextable.h"
#include "core/presentation/UIManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "interface/views/ViewBase.h"

#include <string>
#include <vector>

namespace rw {

class TextViewBase : public ViewBase, public ITextable {
    RW_COMPONENT(TextViewBase)
public:
    engine::Ref<engine::ui::Label> textLabel;
    std::vector<std::string> names;

    void Initialize() override {
        textLabel = Owner().GetComponent<engine::ui::Label>();
        SetTextLanguage();
    }
    void SetTextLanguage() final {
        engine::ui::Label* label = textLabel.Get();
        if (names.empty() || !label) return;
        size_t index = static_cast<size_t>(CurrentLanguage());
        label->SetText(names[index < names.size() ? index : 0]);
    }
    static int CurrentLanguage() {
        if (GameManager* game = GameManager::Instance.Get())
            if (UIManager* ui = game->UIManager.Get()) return ui->LanguageCount;
        return 0;
    }
    void OnEnable() override {
        EventManager::RegisterEvent(EventTypes::TextChange, this, &TextViewBase::SetTextLanguage);
        Initialize();
    }
    void OnDisable() override {
        EventManager::UnregisterEvent(EventTypes::TextChange, this, &TextViewBase::SetTextLanguage);
    }
};

} // namespace rw
