/*
 * Puts a hidden copy of a hero's model under this carousel page. Position and scale factor come
 * from the screen's shape, and the finished copy is announced by event, which is how
 * HeroePanelView collects its models.
 */
#include "menus/heroes/CharacterSinglePanelView.h"

#include "core/events/EventManager.h"
#include "core/events/SceneObjectArgs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "menus/heroes/RawCharacterController.h"

namespace rw {

void CharacterSinglePanelView::Placement(int width, int height, glm::vec3& position, float& scale) {
    // Integer division: 1080 by 2400 gives 2 and is tall, 1080 by 1920 gives 1 and is not. The
    // width test keeps a zero width out of the division.
    bool tall = width > 0 && height / width >= kTallRatio;
    position = tall ? kTallPosition : kShortPosition;
    scale = tall ? kTallScale : kShortScale;
}

void CharacterSinglePanelView::Initialize(const RawCharacterController& rawCharacter) {
    engine::World& world = engine::World::Current();
    engine::SceneObject& copy = world.Instantiate(rawCharacter.Owner(), nullptr, false);
    copy.SetLocalPosition(glm::vec3(0.0f));
    copy.SetLocalEulerAngles(glm::vec3(0.0f));
    const engine::Screen& screen = world.Get<engine::Screen>();
    float factor = kShortScale;
    Placement(screen.Width(), screen.Height(), localPosition, factor);
    // The factor multiplies the model's own scale, so a scale of 2 becomes 1000 on a short screen.
    localScale = copy.LocalScale() * factor;
    copy.SetParent(&Owner(), false);
    copy.SetLocalPosition(localPosition);
    copy.SetLocalEulerAngles(kFacing);
    copy.SetLocalScale(localScale);
    copy.SetActive(false);
    // Sent last, so listeners get a copy already placed and hidden.
    EventManager::InvokeEvent(EventTypes::RawCharacterInstantiated,
                              SceneObjectArgs(engine::Ref<engine::SceneObject>(&copy)));
}

} // namespace rw
