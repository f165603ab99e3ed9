// The pooled damage number: two world-space labels, ordinary and critical, that face the camera.
#include "content/screens/battle/BattlePieces.h"
#include "content/screens/battle/DamageNumberMotion.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "interface/battle/CameraUI.h"
#include "interface/battle/DamageText.h"

namespace rw::battlescreen {

namespace {
constexpr glm::vec2 kLabelSize{600.0f, 220.0f};
constexpr float kNormalSize = 135.0f;
constexpr float kCriticalSize = 200.0f;
// A critical is hot gold: it stands apart from the ordinary blue and from danger's warm red.
constexpr glm::vec4 kCriticalColour{1.0f, 0.78f, 0.1f, 1.0f};

// Makes one centred label that stays on a single line however long its number is.
// DamageNumberMotion later scales and moves the label's own object, so the centred position is
// only where it begins and the root keeps its place.
engine::ui::Label& number(RectTransform& root, const std::string& name, float size) {
    engine::ui::Label& label = kit::label(root, name, "", kit::TextStyle::Amount);
    engine::ui::RectOf(label.Owner())->Place({0.5f, 0.5f}, kLabelSize);
    label.fontSize = size;
    label.wrap = false;
    return label;
}
} // namespace

engine::SceneObject& damageNumber(engine::SceneObject* parent) {
    engine::SceneObject& object = engine::World::Current().CreateObject("DamageNumber", parent);
    // Handed back switched off. Whoever takes the number must activate it, and
    // DamageNumberMotion's OnEnable then restarts the clock and picks a new lean for that use.
    object.SetActive(false);
    RectTransform& root = object.AddComponent<RectTransform>();
    root.sizeDelta = kLabelSize;
    object.AddComponent<engine::ui::Canvas>().mode = engine::ui::CanvasMode::WorldSpace;
    object.AddComponent<CameraUI>().mode = CameraUI::Mode::CameraForward;
    auto& text = object.AddComponent<DamageText>();
    text.normalDamage = &number(root, "Normal", kNormalSize);
    engine::ui::Label& critical = number(root, "Critical", kCriticalSize);
    critical.color = kCriticalColour;
    text.criticDamage = &critical;
    // The motion drives the same two labels that DamageText holds. It reads whether the critical
    // label's object is active to choose the pop, so that object must be switched before the
    // motion's LateUpdate.
    auto& motion = object.AddComponent<DamageNumberMotion>();
    motion.normal = text.normalDamage;
    motion.critical = text.criticDamage;
    // The group sits on the root above both labels, so one alpha fades whichever is showing.
    motion.fade = object.AddComponent<engine::ui::CanvasGroup>();
    return object;
}

} // namespace rw::battlescreen
