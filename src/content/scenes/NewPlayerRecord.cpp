#include "content/scenes/NewPlayerRecord.h"

#include "content/scenes/HeroRoster.h"
#include "core/save/SaveRecord.h"

namespace content {

namespace {

constexpr int kStartEnergy = 30;
constexpr int kStartGold = 500;
constexpr int kStartDiamonds = 20;

} // namespace

void FillNewPlayerRecord(rw::SaveRecord& record) {
    // The tutorial counter starts at 0, so the first start opens the battle tutorial. The missions,
    // upgrades, knowledge gifts and weekly rewards join as their screens do.
    record.TutorialCount = 0;
    record.currentLevel = 1;
    record.currentEnergy = kStartEnergy;
    record.currentGold = kStartGold;
    record.currentDiamond = kStartDiamonds;
    record.MusicOn = true;
    record.SoundOn = true;
    record.VibrationOn = true;
    record.isFirstWeek = true;
    record.Cards = HeroUnlocks();
    record.AllSkins = HeroSkins();
}

} // namespace content
