// The menu's Gold Drav button: opens the event map for free once per calendar day and otherwise
// after a rewarded advertisement. While the free entry is used up it counts down to midnight and
// shows the advertisement mark; while it is free it glows and carries the notification dot.
#pragma once
#include "core/events/StringArgs.h"
#include "engine/platform/Host.h"
#include "engine/ui/Label.h"
#include "interface/views/ButtonViewBase.h"

#include <cstdint>
#include <glm/vec4.hpp>
#include <optional>
#include <string>

namespace rw {

class GoldDravPopUpButton : public ButtonViewBase {
    RW_COMPONENT(GoldDravPopUpButton)
public:
    static constexpr const char* kTitle = "Gold Drav"; // the same in both languages
    static constexpr const char* kAdLabel = "GoldDravAd";
    static constexpr const char* kAdProduct = "goldDravAd";
    static constexpr glm::vec4 kFreeColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kUsedColor{0.75f, 0.75f, 0.75f, 1.0f};
    static constexpr int64_t kSecondsPerDay = 86400;
    static constexpr float kRefreshDelaySeconds = 1.0f;

    // --- scene data
    engine::Ref<engine::ui::Label> countdownText;
    engine::Ref<engine::SceneObject> lightIndicator;
    engine::Ref<engine::SceneObject> redDot;
    engine::Ref<engine::SceneObject> adImage;
    std::string productId;
    bool isReady = false;

    void Initialize() override;
    // Whether today's free entry is still there; sets the look to match.
    bool IsReady();
    // The label, once per frame: the title, or the time left to midnight.
    void UpdateVisual();
    // A StringArgs: the identifier of the advertisement that was watched.
    void RewardedDone(EventArgs& args);

    void OnEnable() override;
    void OnDisable() override;

    // "yyyy-MM-dd HH:mm:ss" of a local wall-clock time, and back; locale-independent.
    static std::string FormatLocalTime(int64_t localSeconds);
    static std::optional<engine::LocalDate> ParseStoredDate(const std::string& text);

protected:
    void OnClickButton() override;

private:
    void ShowFree(bool free);
    std::optional<engine::LocalDate> shownDate_; // the day the look was last decided for
};

} // namespace rw
