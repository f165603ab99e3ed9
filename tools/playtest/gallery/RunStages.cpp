// The real runs the battle shots stand on: a returning player's restarted run in the game scene,
// its first card offer, and the same run a few seconds after a hero was taken.
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "interface/battle/CharacterSelectPanelView.h"
#include "interface/battle/SquadCardButtonView.h"
#include "playtest/driver/RevivedRun.h"
#include "playtest/gallery/Gallery.h"

#include <string>

namespace playtest {

namespace {

constexpr float kOfferSeconds = 2.0f;    // the restarted run's first offer is up
constexpr float kFightingSeconds = 6.0f; // the hero has walked in and the first wave is out
constexpr glm::vec2 kMiddleCard{270.0f, 470.0f};

std::string ReturningPlayer(int language) {
    return R"({"TutorialCount":2,"AcceptTerm":true,"currentLevel":1,"currentEnergy":20,"LanguageCount":)" +
           std::to_string(language) + "}";
}

// The object's path from its scene root, as the driver looks objects up.
std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.Name();
    for (const engine::SceneObject* up = object.Parent(); up; up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

// The first offered hero whose model the run's pool holds: a hero still being built has no
// template yet, and picking it would leave the ring empty.
const rw::SquadCardButtonView* BuiltHeroCard(const rw::CharacterSelectPanelView& offer, const rw::ObjectPool& pool) {
    for (const auto& slot : offer.CardButtons) {
        const rw::SquadCardButtonView* button = slot.Button.Get();
        if (!button || button->IsSkill || button->IsSpecific) continue;
        for (const rw::ObjectPool::Pool& entry : pool.Pools)
            if (entry.Type == button->Type && entry.Template) return button;
    }
    return nullptr;
}

// A level-up offer pauses the fight: the player takes its first card.
void TakeAnOffer(Driver& driver) {
    auto* offer = driver.World().FindObjectOfType<rw::CharacterSelectPanelView>();
    if (!offer || !offer->Owner().ActiveInHierarchy() || offer->CardButtons.empty()) return;
    if (rw::SquadCardButtonView* card = offer->CardButtons.front().Button.Get()) driver.TapObject(card->Owner());
}

} // namespace

void FightOn(Driver& driver, rw::GameManager& game, float seconds, bool harmless) {
    constexpr float kOfferCloseSeconds = 0.6f; // an offer taken at the end has gone before the shot
    for (float t = 0.0f; t < seconds; t += driver.FrameSeconds()) {
        KeepHeroesStanding(game, harmless);
        TakeAnOffer(driver);
        driver.Step();
    }
    auto* offer = driver.World().FindObjectOfType<rw::CharacterSelectPanelView>();
    for (float t = 0.0f; offer && offer->Owner().ActiveInHierarchy() && t < kOfferCloseSeconds;
         t += driver.FrameSeconds()) {
        TakeAnOffer(driver);
        driver.Step();
    }
}

void StartWith(Driver& driver, const std::string& record, int saved, int waveCount) {
    std::string text = record;
    if (waveCount > 0) text.insert(text.size() - 1, ",\"WaveCount\":" + std::to_string(waveCount));
    driver.Preferences().SetString("SaveData", text);
    driver.Preferences().SetInt("Saved", saved);
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
}

void BootNewRun(Driver& driver, int language) {
    driver.Preferences().SetInt("Restart", 1);
    StartWith(driver, ReturningPlayer(language), 0, 0);
    driver.RunFor(kOfferSeconds);
    // The day's weekly reward greets a returning player first; they close it.
    if (engine::SceneObject* weekly = driver.Find("Canvas/WeeklyRewards"); weekly && weekly->ActiveInHierarchy()) {
        driver.TapObject("Canvas/WeeklyRewards/Body/Close");
        driver.RunFor(1.0f);
    }
}

void PickBuiltHero(Driver& driver) {
    auto* offer = driver.World().FindObjectOfType<rw::CharacterSelectPanelView>();
    rw::GameManager* game = rw::GameManager::Instance.Get();
    const rw::SquadCardButtonView* card =
        offer && game && game->ObjectPool ? BuiltHeroCard(*offer, *game->ObjectPool) : nullptr;
    if (card)
        driver.TapObject(PathOf(card->Owner()));
    else
        driver.Tap(kMiddleCard);
}

void BootFighting(Driver& driver, int language) {
    BootNewRun(driver, language);
    PickBuiltHero(driver);
    driver.RunFor(kFightingSeconds);
}

} // namespace playtest
