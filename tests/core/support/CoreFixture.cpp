/*
 * Subscribes an EventLog to bus events and writes down what arrives. Listen makes a Receiver for
 * one event type, and the receiver looks up that event's payload shape to pick the handler it
 * registers. When the event is raised, the handler appends its name to the log, along with the
 * value if the payload is an integer, text or vector. OnDisable makes the same choice again to
 * unregister the handlers, then drops the receivers.
 */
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

// An event not listed here falls to None and is bound to the handler without an argument, so a new
// event with a payload needs a case.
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
    case EventTypes::ChangeMusicVolume: // a FloatArgs, heard as the records' base like the others
    case EventTypes::ChangeSoundVolume:
        return Shape::Int;
    case EventTypes::RewardedEvent:
    case EventTypes::RewardedAd:
    case EventTypes::RewardedDone:
    case EventTypes::Purchase:
    case EventTypes::BuyWithMoney:
    case EventTypes::RewardPileSoundEvent:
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
    // Payload events are heard as the records' common base, as the game's handlers hear them.
    void HeardWith(rw::EventArgs& args) {
        Heard();
        // A payload of none of these three types leaves just its name, so ints, texts and vectors
        // do not line up with names by index.
        if (auto* i = dynamic_cast<rw::IntArgs*>(&args)) log->ints.push_back(i->value);
        if (auto* t = dynamic_cast<rw::StringArgs*>(&args)) log->texts.push_back(t->value);
        if (auto* v = dynamic_cast<rw::Vector2Args*>(&args)) log->vectors.push_back({v->x, v->y});
    }
    void HeardButton(rw::ButtonType&) { Heard(); }

    template <class Op> void Bind(bool on, Op op) {
        if (on)
            rw::EventManager::RegisterEvent(type, this, op);
        else
            rw::EventManager::UnregisterEvent(type, this, op);
    }
    // The handler follows from the type alone, so switching off names the same member function
    // that switching on registered. Shapes other than None and Button all share HeardWith.
    void Bind(bool on) {
        Shape shape = ShapeOf(type);
        if (shape == Shape::None)
            Bind(on, &Receiver::Heard);
        else if (shape == Shape::Button)
            Bind(on, &Receiver::HeardButton);
        else
            Bind(on, &Receiver::HeardWith);
    }
};

void EventLog::Listen(rw::EventTypes type) {
    // The bus is given the receiver's address, so each one lives on the heap, where it stays put
    // as the vector grows.
    receivers.push_back(std::make_shared<Receiver>(Receiver{this, type}));
    receivers.back()->Bind(true);
}

void EventLog::OnDisable() {
    // Unregistering comes before clear, which may free the receivers the bus still points to. The
    // recorded names and payloads stay readable, but enabling the log again does not resume
    // listening.
    for (auto& receiver : receivers)
        receiver->Bind(false);
    receivers.clear();
}

} // namespace coretest
