#include "content/screens/battle/BattleScreen.h"

#include "content/screens/battle/BattlePieces.h"
#include "engine/ui/IconCache.h"

#include "interface/battle/CardIcons.h"
#include "interface/battle/CharacterSelectPanelView.h"
#include "interface/battle/DamagePanelView.h"
#include "interface/battle/GamePanelView.h"
#include "interface/battle/GameStatsPanelView.h"
#include "interface/battle/HeartPanelView.h"
#include "interface/battle/InventoryPanelView.h"
#include "interface/battle/ItemPanelView.h"
#include "interface/battle/LoadingPanelView.h"
#include "interface/battle/PausePanelView.h"
#include "interface/views/CanvasSafeArea.h"
#include <filesystem>

namespace rw::battlescreen {

namespace {
// Card and item icons are drawn at this size in pixels, enough for the largest card on a phone.
constexpr int kCardIconPixels = 384;
constexpr const char* kFallbackIcon = "gift";
} // namespace

GamePanelView& BuildBattleScreen(kit::RectTransform& canvas) {
    CardIcons::SetResolver([](const AssetRef& name) {
        // A card whose icon is not in the set shows the gift rather than nothing.
        bool known = !name.empty() && std::filesystem::exists(engine::ui::IconCache::Folder() / (name + ".svg"));
        return engine::ui::IconCache::Get(known ? name : kFallbackIcon, kCardIconPixels);
    });
    RectTransform& root = kit::node(canvas, "GamePanel");
    root.Stretch();
    root.Owner().SetActive(false);
    RectTransform& body = kit::node(root, "Body");
    body.Stretch();
    // The whole display keeps clear of a phone's notch and rounded corners.
    canvas.Owner().AddComponent<CanvasSafeArea>().SafeAreaRect.emplace_back(&body);
    auto& panel = root.Owner().AddComponent<GamePanelView>();

    // Back to front: tint, top bar, popups, game-end screen, curtain.
    edgeTint(body);
    panel.statsPanel = &topBar(body);
    panel.heartPanel = &healthRows(body);
    panel.inventoryPanel = &inventory(body);
    panel.settingsPanel = &pausePopup(body);
    panel.characterSelectPanel = &cardPick(body);
    panel.itemSelectPanel = &itemShop(body);
    gameEnd(body, panel);
    panel.loadingPanel = &loadingCurtain(body);
    return panel;
}

} // namespace rw::battlescreen
