// One skin of a hero on the heroes screen: a tap dresses the hero's model in it, and when the skin
// is owned, chooses it.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/tuning/SquadCardSettings.h"
#include "engine/ui/Image.h"
#include "interface/views/ButtonViewBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

class RawCharacterController;
class TextViewBase;

class SkinSelectButtonView : public ButtonViewBase {
    RW_COMPONENT(SkinSelectButtonView)
public:
    static constexpr int kIconPixels = 160;
    static constexpr float kTickSeconds = 0.25f;

    int32_t ID = 0;
    ObjectType type = ObjectType::Archer;
    engine::Ref<RawCharacterController> rawCharacter;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::SceneObject> lockImage;
    engine::Ref<engine::ui::Image> tickImage;
    engine::Ref<TextViewBase> nameText; // the skin's name, in the player's language
    bool hasSkin = false;
    bool isSelected = false;

    void SetID(int32_t id) { ID = id; }
    void SetType(ObjectType kind) { type = kind; }
    ObjectType GetObjectType() const { return type; }
    void SetRawCharacter(RawCharacterController& model);
    // Lock and tick from the hero's skin record; a skin the record does not list is not owned.
    void SetProduct(const SkinParameters& skin);
    // The skin's name by language (English, Turkish); it follows a change of language.
    void SetName(std::vector<std::string> names);

protected:
    void OnClickButton() override;
};

} // namespace rw
