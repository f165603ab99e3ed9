// ChestRoll: the bounds of each chest's draws, upper bounds excluded.
#include "menus/shop/ChestRoll.h"

#include "core/flow/GameManager.h"
#include "core/presentation/UIManager.h"
#include "engine/platform/Host.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "menus/rewards/RewardPileView.h"

namespace rw {

namespace {
// Draws a chest's three amounts from a fixed table per chest type and hands finished rewards to
// the menu's fly-in. Slot order is the contract between these tables and AdButtonView's list of
// kinds: gold, energy, diamonds.
struct Bounds {
    int min;
    int max;
};
// With the upper bounds left out this gives 100 to 999 gold, 1 to 9 energy and 0 to 4 diamonds, so
// a chest may hold no diamonds.
constexpr Bounds kGoldChest[] = {{100, 1000}, {1, 10}, {0, 5}}; // gold, energy, diamonds
constexpr Bounds kSilverChest[] = {{50, 500}, {1, 5}, {0, 2}};
} // namespace

void ChestRoll::Roll(ObjectType chestType, std::vector<int32_t>& earnCount) {
    if (!IsChest(chestType)) return;
    // Only a silver chest can reach the second table, as types that are no chest returned above.
    const Bounds* bounds = chestType == ObjectType::GoldChest ? kGoldChest : kSilverChest;
    earnCount.resize(3);
    engine::Random& random = engine::World::Current().GetHost().random;
    for (int slot = 0; slot < 3; ++slot)
        earnCount[slot] = random.Range(bounds[slot].min, bounds[slot].max);
}

const char* ChestRoll::AdLabel(ObjectType chestType) {
    return chestType == ObjectType::GoldChest ? "MediumChest" : "LowChest";
}

std::vector<std::string> ChestRoll::KindNames(const std::vector<ShopType>& earnTypes) {
    std::vector<std::string> names;
    for (ShopType type : earnTypes)
        names.emplace_back(engine::EnumName(type));
    return names;
}

void ChestRoll::ShowFlyIn(const std::vector<ShopType>& earnTypes, const std::vector<int32_t>& earnCounts) {
    GameManager* game = GameManager::Instance.Get();
    RewardPileView* pile = game && game->UIManager ? game->UIManager->rewardPileView.Get() : nullptr;
    // Without a pile only the animation is skipped; both buttons send their grants before calling
    // this.
    if (!pile) return;
    auto* start = pile->Owner().GetComponent<engine::ui::RectTransform>();
    pile->GetRewardsList(KindNames(earnTypes), earnCounts, start);
}

} // namespace rw
