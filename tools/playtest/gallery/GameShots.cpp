// The game's screens in the gallery, each brought up as a player (or a returning player's stored
// data) would bring it up.
#include "playtest/gallery/Gallery.h"

#include "characters/draft/CardManager.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/events/StringArgs.h"
#include "core/flow/GameManager.h"
#include "core/presentation/UIManager.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "interface/battle/GamePanelView.h"
#include "interface/battle/ItemPanelView.h"
#include "playtest/driver/RevivedRun.h"

#include <string>
#include <vector>

namespace playtest {

namespace {

constexpr size_t kOfferSize = 3; // cards in a level-up offer
constexpr const char* kReturningPlayer = R"({"TutorialCount":2,"AcceptTerm":true,"currentLevel":1,"currentEnergy":20})";

// In the game scene, asks the services glue for something on the bus, as a button would.
void AskInGame(Driver& driver, rw::EventTypes request, const char* productId) {
    StartWith(driver, kReturningPlayer, 0, 0);
    driver.RunFor(1.0f);
    rw::StringArgs args(productId);
    rw::EventManager::InvokeEvent(request, args);
}

// A run's first chapter on one of the five lands, as a portal of its colour leads there: a squad of
// three fights the chapter's first enemies. At the edge, the squad walks to the field's far corner,
// where the land's border comes into view.
void OnLand(Driver& driver, rw::MapType land, bool edge) {
    constexpr glm::vec2 kStick{270.0f, 800.0f};
    constexpr glm::vec2 kFarCorner{90.0f, -110.0f}; // view pixels of the stick's pull: ahead and right
    constexpr float kReachSeconds = 0.3f;           // the finger reaches its pull, then holds it
    constexpr float kWalkSeconds = 9.0f;
    constexpr float kFightSeconds = 6.0f;
    rw::GameManager* game = BootIntoRevivedRun(driver, 1, land);
    if (!game) return;
    for (rw::ObjectType hero : {rw::ObjectType::Archer, rw::ObjectType::FireMage, rw::ObjectType::Mushroom})
        rw::EventManager::InvokeEvent(rw::EventTypes::CreatePlayer, rw::PoolTypeArgs(hero));
    FightOn(driver, *game, edge ? 1.0f : kFightSeconds);
    if (edge) driver.Drag(kStick, kStick + kFarCorner, kReachSeconds, kWalkSeconds);
}

// The same run's item shop, as a won chapter opens it, with the shipped item cards.
void ChapterShop(Driver& driver) {
    BootFighting(driver);
    rw::EventManager::InvokeEvent(rw::EventTypes::Win);
    driver.RunFor(3.0f);
}

// The portal room the squad walks into once the chapter's shop is done, the curtain lifted.
void PortalRoom(Driver& driver) {
    ChapterShop(driver);
    if (rw::ItemPanelView* shop = rw::GameManager::Instance->UIManager->GetGamePanelView()->ItemShop();
        shop && shop->NextWaveButton)
        driver.TapObject(shop->NextWaveButton->Owner());
    driver.RunFor(3.0f);
}

// The same run offering three of the pool's skills, the way a later level-up shows them.
void SkillOffer(Driver& driver) {
    BootFighting(driver);
    std::vector<rw::SquadCardSettings> skills;
    for (const rw::SquadCardSettings& card : rw::GameManager::Instance->CardManager->CardsPossibilities)
        if (card.SquadObjectType == rw::SquadObjectType::Skill && skills.size() < kOfferSize) skills.push_back(card);
    rw::GameManager::Instance->UIManager->GetGamePanelView()->LevelUp(skills, true);
    driver.RunFor(1.0f);
}

} // namespace

void RegisterGameShots(Gallery& gallery) {
    gallery.Add({"run-first-offer", [](Driver& driver) { BootNewRun(driver); }, {}});
    gallery.Add({"run-fighting", [](Driver& driver) { BootFighting(driver); }, {}});
    for (const auto& [land, name] : engine::EnumEntries<rw::MapType>())
        for (bool edge : {false, true})
            gallery.Add({std::string(edge ? "run-edge-" : "run-land-") + std::string(name),
                         [land, edge](Driver& driver) { OnLand(driver, land, edge); },
                         {}});
    gallery.Add({"run-item-shop", ChapterShop, {}});
    gallery.Add({"run-skill-offer", SkillOffer, {}});
    DriverOptions tall;
    tall.viewHeight = 1260; // 9:21
    gallery.Add({"run-portal-room", PortalRoom, {}});
    gallery.Add({"run-portal-room-921", PortalRoom, tall});
    gallery.Add({"boot", [](Driver& driver) { driver.RunFor(0.5f); }, {}});
    gallery.Add({"boot-terms", [](Driver& driver) { driver.RunFor(1.2f); }, {}});
    gallery.Add({"boot-terms-921", [](Driver& driver) { driver.RunFor(1.2f); }, tall});
    gallery.Add({"game-no-connection",
                 [](Driver& driver) {
                     StartWith(driver, kReturningPlayer, 0, 0);
                     driver.Network().SetOnline(false); // the bar stands still and the panel says why
                     driver.RunFor(1.0f);
                 },
                 {}});
    for (int language : {0, 1})
        for (bool tall : {false, true}) {
            DriverOptions options;
            if (tall) options.viewHeight = 1260; // 9:21
            const std::string suffix = std::string(language == 0 ? "-en" : "-tr") + (tall ? "-921" : "");
            // A stored run on its third chapter, today's calendar already seen.
            gallery.Add({"game-continue-offer" + suffix,
                         [language](Driver& driver) {
                             driver.Preferences().SetInt("Saved", 1);
                             BootCalendarSeen(driver, R"({"TutorialCount":2,"AcceptTerm":true,"currentLevel":1,)"
                                                      R"("currentEnergy":20,"WaveCount":2,"LanguageCount":)" +
                                                          std::to_string(language) + "}");
                             driver.RunFor(1.0f);
                         },
                         options});
        }
    gallery.Add({"game-battle-joystick",
                 [](Driver& driver) {
                     BootFighting(driver); // a squad in the circle, the horde coming
                     driver.PointerDown({270, 800});
                     driver.Step(2);
                     driver.PointerMove({330, 740});
                     driver.Step(2);
                 },
                 {}});
    gallery.Add({"game-rewarded-ad",
                 [](Driver& driver) {
                     AskInGame(driver, rw::EventTypes::RewardedAd, "battlead");
                     driver.RunFor(1.0f); // the countdown is running
                 },
                 {}});
    gallery.Add({"game-store-sheet",
                 [](Driver& driver) {
                     AskInGame(driver, rw::EventTypes::Purchase, "gold_pack");
                     driver.RunFor(0.5f);
                 },
                 {}});
}

} // namespace playtest
