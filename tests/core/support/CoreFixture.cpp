#include "core/support/CoreFixture.h"

#include "core/enums/ButtonType.h"
#include "core/events/BoolArgs.h"
#include "core/events/IntArgs.h"
#include "core/events/PortalArgs.h"
#include "core/events/SceneObjectArgs.h"
#include "core/events/StringArgs.h"
#include "core/events/Vector2Args.h"

namespace coretest {

// The payload record each watched event is raised with; handlers must share that shape.
enum class Shape { None, Int, String, Bool, Vector2, Portal, SceneObject, Button };

namespace {

Shape ShapeOf(rw::EventTypes type) {
    using rw::EventTypes;
    switch (type) {
    case EventTypes::EarnEnergy:
    case EventTypes::EarnDiamond:
    case EventTypes::EarnGold:
    case EventTypes::EarnMoney:
    case EventTypes::SpendMoney:
    case EventTypes::EarnExp:
    case EventTypes::EarnMenuExp:
    case EventTypes::BuyWithEnergy:
    case EventTypes::BuyWithDiamond:
    case EventTypes::BuyWithGold:
    case EventTypes::UpdateEnergyTimer:
    case EventTypes::ChangeLanguage:
        return Shape::Int;
    case EventTypes::RewardedEvent:
    case EventTypes::RewardedAd:
    case EventTypes::RewardedDone:
    case EventTypes::Purchase:
    case EventTypes::BuyWithMoney:
        return Shape::String;
    case EventTypes::OnDataLoadCompleted:
    case EventTypes::ChangeSoundOn:
    case EventTypes::ChangeMusicOn:
    case EventTypes::ChangeVibrationOn:
    case EventTypes::TermsToggleChange:
        return Shape::Bool;
    case EventTypes::OnInputHold:
    case EventTypes::NoInput:
    case EventTypes::OnInputDrag:
        return Shape::Vector2;
    case EventTypes::Portal:
        return Shape::Portal;
    case EventTypes::EnemyDead:
    case EventTypes::PlayerDead:
        return Shape::SceneObject;
    case EventTypes::ClickAnyButton:
        return Shape::Button;
    default:
        return Shape::None;
    }
}

} // namespace

// One receiver per event kind, so each handler knows the name it records.
struct Receiver {
    EventLog* log;
    rw::EventTypes type;
    void Heard() { log->names.emplace_back(engine::EnumName(type)); }
    void HeardInt(rw::IntArgs& args) {
        Heard();
        log->ints.push_back(args.value);
    }
    void HeardString(rw::StringArgs& args) {
        Heard();
        log->texts.push_back(args.value);
    }
    void HeardBool(rw::BoolArgs&) { Heard(); }
    void HeardVector(rw::Vector2Args& args) {
        Heard();
        log->vectors.push_back({args.x, args.y});
    }
    void HeardPortal(rw::PortalArgs&) { Heard(); }
    void HeardObject(rw::SceneObjectArgs&) { Heard(); }
    void HeardButton(rw::ButtonType&) { Heard(); }

    template <class Op> void Bind(bool on, Op op) {
        if (on)
            rw::EventManager::RegisterEvent(type, this, op);
        else
            rw::EventManager::UnregisterEvent(type, this, op);
    }
    void Bind(bool on) {
        switch (ShapeOf(type)) {
        case Shape::None:
            return Bind(on, &Receiver::Heard);
        case Shape::Int:
            return Bind(on, &Receiver::HeardInt);
        case Shape::String:
            return Bind(on, &Receiver::HeardString);
        case Shape::Bool:
            return Bind(on, &Receiver::HeardBool);
        case Shape::Vector2:
            return Bind(on, &Receiver::HeardVector);
        case Shape::Portal:
            return Bind(on, &Receiver::HeardPortal);
        case Shape::SceneObject:
            return Bind(on, &Receiver::HeardObject);
        case Shape::Button:
            return Bind(on, &Receiver::HeardButton);
        }
    }
};

void EventLog::Listen(rw::EventTypes type) {
    receivers.push_back(std::make_shared<Receiver>(Receiver{this, type}));
    receivers.back()->Bind(true);
}

void EventLog::OnDisable() {
    for (auto& receiver : receivers)
        receiver->Bind(false);
    receivers.clear();
}

} // namespace coretest
