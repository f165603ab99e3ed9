/*
 * Presents one skin and handles its tap. SetProduct looks up the hero's record by type and the
 * skin by ID, so both must be set before it is called. The ownership flag it leaves behind decides
 * whether a click only dresses the model or also selects the skin.
 */
#include "interface/menu/SkinSelectButtonView.h"

#include "core/events/EventManager.h"
#include "core/events/IntTypeArgs.h"
#include "core/flow/GameManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/IconCache.h"
#include "interface/views/TextViewBase.h"
#include "menus/heroes/RawCharacterController.h"
#include "menus/heroes/SkinManager.h"

namespace rw {

void SkinSelectButtonView::SetRawCharacter(RawCharacterController& model) {
    rawCharacter = engine::Ref<RawCharacterController>(&model);
}

void SkinSelectButtonView::SetProduct(const SkinParameters& skin) {
    if (engine::ui::Image* picture = icon.Get(); picture && !skin.SkinIcon.empty())
        picture->sprite = engine::ui::IconCache::Get(skin.SkinIcon, kIconPixels);
    GameManager* game = GameManager::Instance.Get();
    // With no manager or no record of this type, both flags keep the values they had, false by
    // default.
    if (game && game->SkinManager)
        for (const AllSkins& record : game->SkinManager->AllSkins) {
            if (record.PlayerType != type) continue;
            // Despite its name, a true entry in Locked means the skin is owned. The range is
            // tested before the read: with three entries, an ID of 3 or -1 gives false.
            hasSkin =
                ID >= 0 && static_cast<size_t>(ID) < record.Locked.size() && record.Locked[static_cast<size_t>(ID)];
            if (ID == record.Index) isSelected = true;
        }
    if (lockImage) lockImage->SetActive(!hasSkin);
    if (tickImage) tickImage->Owner().SetActive(isSelected);
}

void SkinSelectButtonView::SetName(std::vector<std::string> names) {
    TextViewBase* text = nameText.Get();
    if (!text) return;
    text->names = std::move(names);
    text->Initialize();
}

void SkinSelectButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    if (image) image->Owner().SetActive(false);
    // Done for skins not owned as well, so a locked one can be seen on the model.
    if (RawCharacterController* model = rawCharacter.Get()) model->ChangeCostume(ID);
    if (hasSkin) {
        if (engine::ui::Image* tick = tickImage.Get()) {
            engine::Ref<engine::ui::Image> ref(tick);
            engine::Tweens::Fade(
                engine::Ref<engine::Object>(tick), [tick] { return tick->color; },
                [tick](const glm::vec4& c) { tick->color = c; }, 1.0f, kTickSeconds)
                .OnStart([ref] {
                    // The tick's object may be inactive until now, so it is switched on as the
                    // fade starts, through a Ref tested at that moment.
                    if (engine::ui::Image* t = ref.Get()) t->Owner().SetActive(true);
                });
        }
        EventManager::InvokeEvent(EventTypes::SelectedSkin, IntTypeArgs(ID, type));
    }
    // Sent on every click, owned or not, and after SelectedSkin when both are sent.
    EventManager::InvokeEvent(EventTypes::ClickedOnSkin);
}

} // namespace rw
