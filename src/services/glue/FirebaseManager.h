// The game's analytics glue: reports won and lost chapters, rewarded-advertisement requests and
// store purchases as product-analytics events. It is made once, in the boot scene, and kept across
// scene loads; a second one would send every event twice.
#pragma once
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Trelmore {
struct ParamValue;
}

namespace rw {

struct EventArgs;

class FirebaseManager : public engine::Component {
    RW_COMPONENT(FirebaseManager)
public:
    static constexpr const char* kChapterWon = "bolum_gecildi_";
    static constexpr const char* kChapterLost = "bolum_gecilemedi_";
    static constexpr const char* kRewarded = "rewarded";
    static constexpr const char* kInApp = "in_app";
    static constexpr const char* kLevelKey = "level";

    static void LogEvent(const std::string& eventName, const std::vector<Trelmore::ParamValue>& pairs);

    // --- handlers
    void LogChapterUp();
    void LogGameLose();
    void LogRewarded(EventArgs& args); // StringArgs
    void LogInApp(EventArgs& args);    // StringArgs
    void LogGameStart();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Listen(bool on);
};

} // namespace rw
